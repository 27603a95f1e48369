/*
 * Holds one period as a plain value whose parts are read through const getters. Both comparison
 * operators test the sign of the same vergleiche result, so ordering and equality follow one rule.
 * A change to that method therefore also changes how sorted containers of periods behave.
 */
#pragma once
// Assessment period, parsed from a year against a format of the letters Y, M or Z and T.
#include <cstdint>
#include <string>

#include "kesu/kesuplugin/iface/IVeranlagungszeitraum.h"

namespace kesu::kesuplugin {

class Veranlagungszeitraum : public iface::IVeranlagungszeitraum {
public:
    Veranlagungszeitraum(int32_t jahr, const std::string& format);
    Veranlagungszeitraum(const Veranlagungszeitraum& other) = default;
    Veranlagungszeitraum& operator=(const Veranlagungszeitraum& other) = default;
    ~Veranlagungszeitraum() override = default;

    // Returns the object itself, not a copy, so the reference is valid only as long as this period
    // lives.
    iface::IVeranlagungszeitraum& getVeranlagungszeitraum() override { return *this; }
    const iface::IVeranlagungszeitraum& getVeranlagungszeitraumConst() const override { return *this; }

    // Throws kesu::exception::KesuInvalidFormatException.
    void parseZeitraum(const std::string& zeitraum, const std::string& format);
    static int32_t ergaenzeJahrhundert(int32_t jahr);
    // Negative when this period sorts before other, 0 when the two count as equal.
    int vergleiche(const Veranlagungszeitraum& other) const;
    bool operator<(const Veranlagungszeitraum& other) const { return vergleiche(other) < 0; }
    bool operator==(const Veranlagungszeitraum& other) const { return vergleiche(other) == 0; }

    int32_t getArt() const { return art_; }
    int32_t getJahr() const { return jahr_; }
    int32_t getMonat() const { return monat_; }
    int32_t getTag() const { return tag_; }
    int32_t getZeitraumCode() const { return zeitraumCode_; }
    const std::string& getText() const { return text_; }
    bool isUngueltig() const { return ungueltig_ != 0; }

private:
    void leiteArtAb();

    // Starts at -1 like zeitraumCode_, while the date parts start at 0.
    int32_t art_ = -1;
    int32_t jahr_ = 0;
    int32_t monat_ = 0;
    int32_t tag_ = 0;
    int32_t zeitraumCode_ = -1;
    std::string text_;
    // Read as a flag: any value other than 0 makes the period invalid.
    int32_t ungueltig_ = 0;
};

bool istTrennzeichen(char c);

}  // namespace kesu::kesuplugin
