/*
 * Reads a tax period digit by digit along a format text, derives its kind and quarter code from
 * the month and day parts, and completes short years. The constructor from a year turns a format
 * error into a flag, whereas parseZeitraum lets it escape. Comparison relies on the derived
 * values, so parsing has to come first.
 */
#include "hostapi/Veranlagungszeitraum.h"

#include <cstdio>

#include "base/Conversions.h"
#include "base/NumberTexts.h"
#include "kesu/exception/KesuException.h"

namespace kesu::kesuplugin {

using exception::KesuInvalidFormatException;

bool istTrennzeichen(char c) { return c == '-' || c == '/' || c == '\\'; }

Veranlagungszeitraum::Veranlagungszeitraum(int32_t jahr, const std::string& format)
    : text_(util::intToString(jahr)) {
    try {
        // The year's text is first brought to the format's length, because parseZeitraum rejects
        // unequal lengths.
        parseZeitraum(util::padNumber(text_, static_cast<int>(format.size())), format);
    } catch (const KesuInvalidFormatException&) {
        // The object still comes into being; digits read before the error stay in its fields, so
        // this flag is what tells it from a valid one.
        ungueltig_ = 1;
    }
}

namespace {

int ziffer(char c) {
    // Read as a one-character text with a "%d" scan, as the format parser always did.
    const char text[2] = {c, '\0'};
    int value = 0;
    if (c < '0' || c > '9' || std::sscanf(text, "%d", &value) != 1) {
        throw KesuInvalidFormatException("Zeitraum nicht numerisch.");
    }
    return value;
}

}  // namespace

void Veranlagungszeitraum::parseZeitraum(const std::string& zeitraum, const std::string& format) {
    // Equal lengths let one index serve both texts in the loop.
    if (zeitraum.size() != format.size()) throw KesuInvalidFormatException("Ung\xFCltige String L\xE4nge");
    for (std::string::size_type i = 0; i < format.size(); ++i) {
        const char f = format[i];
        const char c = zeitraum[i];
        if (istTrennzeichen(f)) {
            // A separator must be the very same character: "-" in the format does not accept "/".
            if (c == f) continue;
            throw KesuInvalidFormatException(
                "Angegebener Zeitraumstring entspricht nicht dem erwarteten Format. An Position " +
                util::intToString(static_cast<int32_t>(i)) + " wird das Trennzeichen " + std::string(1, f) +
                " erwartet.");
        }
        // Checked before the format letter, so a non-digit under an unknown letter is reported as
        // not numeric.
        const int d = ziffer(c);
        switch (f) {
            // Each digit shifts the earlier ones left: from 0, "2009" gives 2, 20, 200, 2009. The
            // fields are not reset here, so they must be 0 on entry.
            case 'Y': jahr_ = jahr_ * 10 + d; break;
            case 'M':
            // M and Z fill the same field; leiteArtAb tells months from quarter codes by the value
            // alone.
            case 'Z': monat_ = monat_ * 10 + d; break;
            case 'T': tag_ = tag_ * 10 + d; break;
            default:
                throw KesuInvalidFormatException("Ung\xFCltige Formatangabe: " + format + " Zeichen " +
                                                 std::string(1, f) + " nicht erlaubt in Formatangabe!");
        }
    }
    // Needs the complete month and day, hence after the loop.
    leiteArtAb();
    jahr_ = ergaenzeJahrhundert(jahr_);
}

void Veranlagungszeitraum::leiteArtAb() {
    if (tag_ != 0) {
        art_ = 1;
        // Integer division turns the month into its quarter code: March gives 2 / 3 + 41 = 41, May
        // 4 / 3 + 41 = 42, December 11 / 3 + 41 = 44.
        zeitraumCode_ = (monat_ - 1) / 3 + 41;
    } else if (monat_ == 0 || monat_ == 19) {
        art_ = 0;
    } else if (monat_ >= 41 && monat_ <= 44) {
        art_ = 3;
        zeitraumCode_ = monat_;
    } else if (monat_ >= 51 && monat_ <= 54) {
        art_ = 6;
        // Brings 51 to 54 onto the same codes 41 to 44; art_ and the unchanged monat_ still tell
        // them apart.
        zeitraumCode_ = monat_ - 10;
    } else {
        art_ = 2;
        zeitraumCode_ = (monat_ - 1) / 3 + 41;
    }
}

int32_t Veranlagungszeitraum::ergaenzeJahrhundert(int32_t jahr) {
    // A year with a thousands digit stays, 98 and 99 become 1998 and 1999, and other short values
    // get 2000 added, so 8 becomes 2008.
    if (jahr / 1000 != 0) return jahr;
    if (jahr == 98 || jahr == 99) return 1900 + jahr;
    return 2000 + jahr;
}

namespace {
int vergleicheWert(int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }
}  // namespace

// The first differing part decides, in the order year, quarter code, month, day. May 2009 has code
// 42 and sorts before June 2009, also 42, by the month. Neither art_ nor ungueltig_ takes part.
int Veranlagungszeitraum::vergleiche(const Veranlagungszeitraum& other) const {
    if (int r = vergleicheWert(jahr_, other.jahr_)) return r;
    if (int r = vergleicheWert(zeitraumCode_, other.zeitraumCode_)) return r;
    if (int r = vergleicheWert(monat_, other.monat_)) return r;
    return vergleicheWert(tag_, other.tag_);
}

}  // namespace kesu::kesuplugin
