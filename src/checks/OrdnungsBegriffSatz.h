#pragma once
// The identification block of a check run: the three parts of the case's
// Ordnungsbegriff as zero-terminated texts in fixed fields, and one letter.
#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "kesu/data/Forward.h"

namespace checkORLU {

class OrdnungsBegriffSatz {
public:
    static constexpr std::size_t LAENGE = 39;
    static constexpr std::size_t TEIL1 = 0;      // 13 characters and a zero byte
    static constexpr std::size_t TEIL2 = 14;     // 11 characters and a zero byte
    static constexpr std::size_t TEIL3 = 26;     // 11 characters and a zero byte
    static constexpr std::size_t BUCHSTABE = 38;

    // All bytes zero.
    OrdnungsBegriffSatz() = default;

    std::string getTeil1() const { return text(TEIL1, TEIL2); }
    std::string getTeil2() const { return text(TEIL2, TEIL3); }
    std::string getTeil3() const { return text(TEIL3, BUCHSTABE); }
    char getBuchstabe() const { return bytes_[BUCHSTABE]; }

    // Longer texts are cut to their field.
    void setTeil1(const std::string& teil) { schreibe(TEIL1, TEIL2, teil); }
    void setTeil2(const std::string& teil) { schreibe(TEIL2, TEIL3, teil); }
    void setTeil3(const std::string& teil) { schreibe(TEIL3, BUCHSTABE, teil); }
    void setBuchstabe(char buchstabe) { bytes_[BUCHSTABE] = buchstabe; }

    const std::array<char, LAENGE>& bytes() const { return bytes_; }
    // The block as the field operations of the rule helpers take it.
    const char* daten() const { return bytes_.data(); }

private:
    std::string text(std::size_t anfang, std::size_t ende) const;
    void schreibe(std::size_t anfang, std::size_t ende, const std::string& teil);

    std::array<char, LAENGE> bytes_{};
};

// The block of the case's own Ordnungsbegriff parts.
std::unique_ptr<OrdnungsBegriffSatz> erzeugeOrdnungsBegriffSatz(const kesu::data::KESUSteuerFallBase& steuerFall);
// A block with the given part 1, the other two parts of vorlage and the letter "O".
std::unique_ptr<OrdnungsBegriffSatz> kopiereOrdnungsBegriffSatz(const std::string& teil1,
                                                                const OrdnungsBegriffSatz& vorlage);

}  // namespace checkORLU
