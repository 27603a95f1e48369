#pragma once
// The selection list of one field: its name and its values in German
// dictionary order.
#include <set>
#include <string>

namespace kesu::data {

// Umlauts as their two-letter spelling, sharp s as "ss", "*" as "z", letters
// without case; every other byte as a signed 8-bit number.
struct GermanLexOrderCompare {
    bool operator()(const std::string& a, const std::string& b) const;
};

class AuswahllistenInformation {
public:
    using WerteMenge = std::set<std::string, GermanLexOrderCompare>;

    void setFeldName(const std::string& feldName) { feldName_ = feldName; }
    void setEnumerationSet(const WerteMenge& werte) { werte_ = werte; }
    const std::string& getFeldName() const { return feldName_; }
    const WerteMenge& getEnumerationSet() const { return werte_; }

private:
    std::string feldName_;
    WerteMenge werte_;
};

}  // namespace kesu::data
