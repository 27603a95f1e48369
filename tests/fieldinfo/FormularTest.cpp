/*
 * Covers the form record Formular and its key FormularKey, which order differently. Records
 * compare by sort id alone, so forms of different years can count as equal, while keys with the
 * same sort id are still told apart by year. The other tests check default values, copying, the
 * text output and a name key that must not change with the global locale.
 */
#include "fieldinfo/Formular.h"

#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace checkORLU {
namespace {

// Sets year, sort id and name only; tests that need the other three members fill them in
// afterwards.
Formular formular(int32_t jahr, uint32_t sortId, const std::string& name) {
    Formular ergebnis(jahr, sortId);
    ergebnis.vordruckName = name;
    return ergebnis;
}

TEST(Formular, ComparesBySortIdOnly) {
    struct Fall {
        const char* name;
        Formular a;
        Formular b;
        bool gleich;
        bool kleiner;
        bool groesser;
    };
    const std::vector<Fall> faelle = {
        {"same sort id, other year and name", formular(2008, 77001, "ESt1A"), formular(2010, 77001, "ORLU"), true,
         false, false},
        {"smaller sort id wins over later year", formular(2010, 77001, "ESt1A"), formular(2008, 77002, "ORLU"),
         false, true, false},
        {"larger sort id", formular(2008, 77002, "ORLU"), formular(2010, 77001, "ESt1A"), false, false, true},
    };
    // All three operators are checked for each pair, and exactly one of them may be true, so they
    // cannot drift apart.
    for (const Fall& fall : faelle) {
        EXPECT_EQ(fall.a == fall.b, fall.gleich) << fall.name;
        EXPECT_EQ(fall.a < fall.b, fall.kleiner) << fall.name;
        EXPECT_EQ(fall.a > fall.b, fall.groesser) << fall.name;
    }
}

TEST(Formular, DefaultFormHasNoYearSortIdOrName) {
    const Formular leer;
    EXPECT_EQ(leer.Jahr, 0);
    EXPECT_EQ(leer.sortId, 0u);
    EXPECT_EQ(leer.getVordruckName(), "");
}

TEST(Formular, CopyKeepsAllSixMembers) {
    Formular quelle = formular(2009, 77002, "ORLU");
    quelle.unterfallArt = 77;
    quelle.zusatzwert1 = 1;
    quelle.zusatzwert2 = 5;
    Formular ziel;
    ziel = quelle;
    // Runs the same checks on a copy-constructed and an assigned object. None of the six source
    // values is zero or empty, so a forgotten member is not mistaken for a copied one.
    for (const Formular& kopie : {Formular(quelle), ziel}) {
        EXPECT_EQ(kopie.Jahr, 2009);
        EXPECT_EQ(kopie.sortId, 77002u);
        EXPECT_EQ(kopie.vordruckName, "ORLU");
        EXPECT_EQ(kopie.unterfallArt, 77);
        EXPECT_EQ(kopie.zusatzwert1, 1u);
        EXPECT_EQ(kopie.zusatzwert2, 5u);
    }
}

TEST(Formular, KeyCarriesYearAndSortId) {
    const FormularKey key = formular(2009, 77002, "ORLU").getFormularKey();
    EXPECT_EQ(key.Jahr, 2009);
    EXPECT_EQ(key.sortId, 77002u);
}

// Groups every number by thousands, as some user locales do.
struct TausenderGruppen : std::numpunct<char> {
    char do_thousands_sep() const override { return '.'; }
    // The string is a single character with the value 3, not the digit: groups of three, which
    // would turn 2009 into 2.009.
    std::string do_grouping() const override { return "\3"; }
};

TEST(Formular, NameKeyIgnoresTheGlobalLocale) {
    // The locale takes ownership of the facet, so there is no matching delete. The call returns
    // the previous global locale, which is needed for the way back.
    const std::locale vorher = std::locale::global(std::locale(std::locale::classic(), new TausenderGruppen));
    const std::string schluessel = formular(2009, 77001, "ESt1A").namensSchluessel();
    // Restored before the check, so neither the failure output nor later tests run with grouped
    // numbers.
    std::locale::global(vorher);
    EXPECT_EQ(schluessel, "2009#ESt1A");
}

TEST(FormularKey, OrdersBySortIdThenYear) {
    struct Fall {
        const char* name;
        FormularKey a;
        FormularKey b;
        bool kleiner;
    };
    // The reverse of FeldJahrKey, where the year decides first: here 2010 with 77001 comes before
    // 2008 with 77002, and the year matters only between equal sort ids.
    const std::vector<Fall> faelle = {
        {"sort id decides before year", FormularKey(2010, 77001), FormularKey(2008, 77002), true},
        {"larger sort id is not less despite earlier year", FormularKey(2008, 77002), FormularKey(2010, 77001),
         false},
        {"same sort id, earlier year", FormularKey(2008, 77001), FormularKey(2009, 77001), true},
        {"same sort id, later year", FormularKey(2009, 77001), FormularKey(2008, 77001), false},
        {"equal keys", FormularKey(2009, 77001), FormularKey(2009, 77001), false},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(fall.a < fall.b, fall.kleiner) << fall.name;
    }
}

TEST(FormularKey, DefaultKeyIsZero) {
    const FormularKey key;
    EXPECT_EQ(key.Jahr, 0);
    EXPECT_EQ(key.sortId, 0u);
}

TEST(FormularKey, StreamOutputEndsTheLine) {
    std::ostringstream text;
    text << FormularKey(2010, 77001);
    // The line break comes from the output operator itself, so callers that add their own get an
    // empty line.
    EXPECT_EQ(text.str(), "FormularKey:={Jahr=2010, sortId=77001}\n");
}

}  // namespace
}  // namespace checkORLU
