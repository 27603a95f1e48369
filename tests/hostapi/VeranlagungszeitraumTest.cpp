/*
 * Feeds years and periods through a format such as "YYYYMM" and checks the parts, the kind and the
 * period code that come out. The constructor takes a number and does not throw on bad input but
 * marks the object invalid, whereas parseZeitraum takes a text and throws with a message. The
 * remaining tests cover the order of two values and what a copy takes over, including the invalid
 * mark.
 */
#include "hostapi/Veranlagungszeitraum.h"

#include <gtest/gtest.h>

#include "kesu/exception/KesuException.h"

namespace {

using kesu::kesuplugin::Veranlagungszeitraum;

// The number is read as if padded with zeros to the length of the format, while getText keeps it
// unpadded. With "YYYY-MM", 2008 is read as 0002008: the year part is 0002, hence jahr 2, and then
// a 0 stands where the dash belongs. Parts read before an error are kept: "YYXY" stops after 20,
// so jahr is 20 and no century is added. A number longer than the format is refused before
// anything is read, so jahr stays 0.
TEST(Veranlagungszeitraum, ConstructionFromYearAndFormat) {
    const struct {
        const char* name;
        int32_t jahrArg;
        const char* format;
        int32_t art, jahr, monat, tag, code;
        const char* text;
        bool ungueltig;
    } faelle[] = {
        {"plain year", 2008, "YYYY", 0, 2008, 0, 0, -1, "2008", false},
        {"one-digit year gets its century", 8, "YYYY", 0, 2008, 0, 0, -1, "8", false},
        {"98 is 1998", 98, "YYYY", 0, 1998, 0, 0, -1, "98", false},
        {"0 is 2000", 0, "YYYY", 0, 2000, 0, 0, -1, "0", false},
        {"five digits: length error", 20081, "YYYY", -1, 0, 0, 0, -1, "20081", true},
        {"digit where a separator belongs", 2008, "YYYY-MM", -1, 2, 0, 0, -1, "2008", true},
        {"month 12 is a quarter 44", 200812, "YYYYMM", 2, 2008, 12, 0, 44, "200812", false},
        {"period 41 is a quarter", 200841, "YYYYMM", 3, 2008, 41, 0, 41, "200841", false},
        {"period 52 is quarter 42", 200852, "YYYYMM", 6, 2008, 52, 0, 42, "200852", false},
        {"period 19 is the year", 200819, "YYYYMM", 0, 2008, 19, 0, -1, "200819", false},
        {"unknown format letter", 2008, "YYXY", -1, 20, 0, 0, -1, "2008", true},
        {"day with month 0 gives 41", 20080001, "YYYYMMTT", 1, 2008, 0, 1, 41, "20080001", false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A bad row does not throw here. It shows as art -1 and isUngueltig true.
        const Veranlagungszeitraum vz(fall.jahrArg, fall.format);
        EXPECT_EQ(vz.getArt(), fall.art);
        EXPECT_EQ(vz.getJahr(), fall.jahr);
        EXPECT_EQ(vz.getMonat(), fall.monat);
        EXPECT_EQ(vz.getTag(), fall.tag);
        EXPECT_EQ(vz.getZeitraumCode(), fall.code);
        EXPECT_EQ(vz.getText(), fall.text);
        EXPECT_EQ(vz.isUngueltig(), fall.ungueltig);
    }
}

// The messages are expected byte for byte in a single-byte encoding, with the umlauts as FC and
// E4. Positions count from 0, so position 4 is the fifth character. In "20a8" under "YYXY" the
// letter a and the unknown X meet at the same place, and the digit check wins.
TEST(Veranlagungszeitraum, ParserMessages) {
    const struct {
        const char* name;
        const char* zeitraum;
        const char* format;
        const char* meldung;
    } faelle[] = {
        {"length", "20081", "YYYY", "Ung\xFCltige String L\xE4nge"},
        {"separator", "0002008", "YYYY-MM",
         "Angegebener Zeitraumstring entspricht nicht dem erwarteten Format. An Position 4 wird das Trennzeichen - "
         "erwartet."},
        {"not numeric", "20a8", "YYYY", "Zeitraum nicht numerisch."},
        {"non-digit under an unknown letter", "20a8", "YYXY", "Zeitraum nicht numerisch."},
        {"unknown letter", "2008", "YYXY",
         "Ung\xFCltige Formatangabe: YYXY Zeichen X nicht erlaubt in Formatangabe!"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Built from valid input outside the try block, so the expected exception can only come
        // from parseZeitraum.
        Veranlagungszeitraum vz(2008, "YYYY");
        try {
            vz.parseZeitraum(fall.zeitraum, fall.format);
            // Without this line a text that was wrongly accepted would pass the test unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const kesu::exception::KesuInvalidFormatException& e) {
            EXPECT_STREQ(e.what(), fall.meldung);
        }
    }
}

TEST(Veranlagungszeitraum, Ordering) {
    const Veranlagungszeitraum a(2010, "YYYY");
    const Veranlagungszeitraum b(2011, "YYYY");
    const Veranlagungszeitraum kopie(a);
    const Veranlagungszeitraum ungueltig(20081, "YYYY");
    EXPECT_EQ(a.vergleiche(b), -1);
    EXPECT_EQ(b.vergleiche(a), 1);
    EXPECT_EQ(a.vergleiche(kopie), 0);
    // The invalid value, whose year stayed 0, sorts before the year given as 0, which means 2000.
    EXPECT_EQ(ungueltig.vergleiche(Veranlagungszeitraum(0, "YYYY")), -1);
}

TEST(Veranlagungszeitraum, CopyKeepsTextAndInvalidFlag) {
    Veranlagungszeitraum ziel(2008, "YYYY");
    const Veranlagungszeitraum quelle(20081, "YYYY");
    // Overwrites a valid object with an invalid one, so both the text and the mark have to change.
    ziel = quelle;
    EXPECT_EQ(ziel.getText(), "20081");
    EXPECT_TRUE(ziel.isUngueltig());
    // Returns the object itself, not a copy, so the reference is valid only as long as ziel.
    EXPECT_EQ(&ziel.getVeranlagungszeitraum(), &ziel);
}

}  // namespace
