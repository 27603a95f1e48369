/*
 * Holds four texts exactly as given, without checking or trimming them; a default-built sender has
 * all four empty. The getters return copies, so a text obtained here outlives the sender.
 */
#pragma once
// The sender of a case: name, street, postcode and town.
#include <string>

namespace kesu::data {

class DatenLieferant {
public:
    DatenLieferant() = default;
    DatenLieferant(const std::string& name, const std::string& strasse, const std::string& plz,
                   const std::string& ort)
        : name_(name), strasse_(strasse), plz_(plz), ort_(ort) {}

    std::string getAbsName() const { return name_; }
    std::string getAbsStr() const { return strasse_; }
    std::string getAbsPlz() const { return plz_; }
    std::string getAbsOrt() const { return ort_; }

private:
    std::string name_;
    std::string strasse_;
    std::string plz_;
    std::string ort_;
};

}  // namespace kesu::data
