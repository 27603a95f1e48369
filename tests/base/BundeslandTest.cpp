#include "base/Bundesland.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace kesu::pluginbasis::common {
namespace {

TEST(Bundesland, EveryPrefixOnceAndItsRowByPrefix) {
    std::set<int32_t> prefixes;
    for (const BundeslandEintrag& row : Bundeslandtabelle) {
        EXPECT_TRUE(prefixes.insert(row.praefix).second) << "prefix " << row.praefix << " twice";
        const Bundesland land = bundeslandFuerPraefix(row.praefix);
        EXPECT_EQ(land.getId(), row.id) << "prefix " << row.praefix;
        EXPECT_EQ(land.getName(), row.name) << "prefix " << row.praefix;
        EXPECT_EQ(kuerzelFuerPraefix(row.praefix), row.kuerzel) << "prefix " << row.praefix;
        EXPECT_TRUE(istBekanntesKuerzel(row.kuerzel));
    }
    EXPECT_EQ(prefixes.size(), 23u);
}

TEST(Bundesland, NamesAsStored) {
    const struct {
        int32_t praefix;
        int32_t id;
        const char* name;
        const char* kuerzel;
    } cases[] = {
        {28, 1, "Baden-Wuertemberg", "BW"},    {92, 2, "Bayern", "BY"},          {53, 10, "Nordrhein-Westfalen", "NW"},
        {10, 12, "Saarland", "SL"},            {41, 16, "Thueringen", "TH"},     {5, 0, "Bundesamt fuer Finanzen", "BF"},
        {99, 0, "Bundesamt fuer Finanzen", "BF"}, {0, 0, "Bundesamt fuer Finanzen", "BF"},
    };
    for (const auto& c : cases) {
        const Bundesland land = bundeslandFuerPraefix(c.praefix);
        EXPECT_EQ(land.getId(), c.id) << "prefix " << c.praefix;
        EXPECT_EQ(land.getName(), c.name) << "prefix " << c.praefix;
        EXPECT_EQ(land.getKuerzel(), c.kuerzel) << "prefix " << c.praefix;
    }
}

TEST(Bundesland, UnknownIdsPrefixesAndAbbreviations) {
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
    EXPECT_TRUE(Bundesland(10) == 10);
    EXPECT_FALSE(Bundesland(10) == 11);
}

}  // namespace
}  // namespace kesu::pluginbasis::common
