/*
 * Checks the table of federal states and the lookups by prefix, id and abbreviation against a
 * second, hand-kept list of the same rows. The first test compares the table with that list row by
 * row, and the second sends each listed prefix through the lookups. The remaining tests cover
 * values the table does not hold. A change to the table has to be repeated in the list here.
 */
#include "base/Bundesland.h"

#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace kesu::pluginbasis::common {
namespace {

// One expected row. Several prefixes may share an id, as 51 to 56 do with id 10, so only the
// prefix identifies a row.
struct Zeile {
    int32_t praefix;
    int32_t id;
    const char* name;
    const char* kuerzel;
};

// The rows in their order, the names as stored.
const Zeile kZeilen[] = {
    {28, 1, "Baden-Wuertemberg", "BW"},
    {91, 2, "Bayern", "BY"},
    {92, 2, "Bayern", "BY"},
    {11, 3, "Berlin", "BE"},
    {30, 4, "Brandenburg", "BB"},
    {24, 5, "Bremen", "HB"},
    {22, 6, "Hamburg", "HH"},
    {26, 7, "Hessen", "HE"},
    {40, 8, "Mecklenburg-Vorpommern", "MV"},
    {23, 9, "Niedersachsen", "NI"},
    {51, 10, "Nordrhein-Westfalen", "NW"},
    {52, 10, "Nordrhein-Westfalen", "NW"},
    {53, 10, "Nordrhein-Westfalen", "NW"},
    {54, 10, "Nordrhein-Westfalen", "NW"},
    {55, 10, "Nordrhein-Westfalen", "NW"},
    {56, 10, "Nordrhein-Westfalen", "NW"},
    {27, 11, "Rheinland-Pfalz", "RP"},
    {10, 12, "Saarland", "SL"},
    {32, 13, "Sachsen", "SN"},
    {31, 14, "Sachsen-Anhalt", "ST"},
    {21, 15, "Schleswig-Holstein", "SH"},
    {41, 16, "Thueringen", "TH"},
    {5, 0, "Bundesamt fuer Finanzen", "BF"},
};

TEST(Bundesland, TheTableHoldsTheRowsInOrder) {
    // Must be an ASSERT: if the table were longer than the list, the loop would read past the end
    // of kZeilen.
    ASSERT_EQ(Bundeslandtabelle.size(), std::size(kZeilen));
    for (std::size_t i = 0; i < Bundeslandtabelle.size(); ++i) {
        const BundeslandEintrag& row = Bundeslandtabelle[i];
        EXPECT_EQ(row.praefix, kZeilen[i].praefix) << "row " << i + 1;
        EXPECT_EQ(row.id, kZeilen[i].id) << "row " << i + 1;
        // Wrapped in std::string so that the characters are compared and not the addresses.
        EXPECT_EQ(std::string(row.name), kZeilen[i].name) << "row " << i + 1;
        EXPECT_EQ(std::string(row.kuerzel), kZeilen[i].kuerzel) << "row " << i + 1;
    }
}

// Repeated ids matter here: 91 and 92 must both lead to id 2, so a lookup that knew just one
// prefix per state would fail.
TEST(Bundesland, EachPrefixGivesItsRow) {
    for (const Zeile& zeile : kZeilen) {
        const Bundesland land = bundeslandFuerPraefix(zeile.praefix);
        EXPECT_EQ(land.getId(), zeile.id) << "prefix " << zeile.praefix;
        EXPECT_EQ(land.getName(), zeile.name) << "prefix " << zeile.praefix;
        EXPECT_EQ(land.getKuerzel(), zeile.kuerzel) << "prefix " << zeile.praefix;
        EXPECT_EQ(kuerzelFuerPraefix(zeile.praefix), zeile.kuerzel) << "prefix " << zeile.praefix;
        EXPECT_TRUE(istBekanntesKuerzel(zeile.kuerzel)) << zeile.kuerzel;
    }
}

TEST(Bundesland, UnknownPrefixesGiveTheFederalOffice) {
    // -28 is the negative of a known prefix and shows that the sign is not dropped. 0 is the id of
    // the federal office but not its prefix, which is 5.
    for (const int32_t praefix : {99, 0, -28}) {
        const Bundesland land = bundeslandFuerPraefix(praefix);
        EXPECT_EQ(land.getId(), 0) << "prefix " << praefix;
        EXPECT_EQ(land.getName(), "Bundesamt fuer Finanzen") << "prefix " << praefix;
        EXPECT_EQ(land.getKuerzel(), "BF") << "prefix " << praefix;
    }
}

TEST(Bundesland, UnknownIdsPrefixesAndAbbreviations) {
    // 17 lies one above the highest id in the list. Built from an id, the object keeps that
    // number, unlike the prefix lookup, which falls back to id 0.
    const Bundesland unknown(17);
    EXPECT_EQ(unknown.getId(), 17);
    EXPECT_EQ(unknown.getName(), "");
    EXPECT_EQ(unknown.getKuerzel(), "");
    EXPECT_EQ(kuerzelFuerPraefix(99), "");
    EXPECT_TRUE(istBekanntesKuerzel("NW"));
    EXPECT_TRUE(istBekanntesKuerzel("BF"));
    EXPECT_FALSE(istBekanntesKuerzel("nw")) << "abbreviations are case-sensitive";
    EXPECT_FALSE(istBekanntesKuerzel(""));
    EXPECT_TRUE(Bundesland(10) == Bundesland(10));
    EXPECT_FALSE(Bundesland(10) == Bundesland(2));
    // A state also compares directly with a plain number, which is matched against its id.
    EXPECT_TRUE(Bundesland(10) == 10);
    EXPECT_FALSE(Bundesland(10) == 11);
}

}  // namespace
}  // namespace kesu::pluginbasis::common
