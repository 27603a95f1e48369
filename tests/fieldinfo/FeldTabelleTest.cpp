/*
 * Looks up fields by year, key and form in FeldTabelle. One lookup turns a set of keys into pairs
 * of key and sort id, another takes pairs of that same shape and returns the field records, and a
 * third lists the keys of one form in one year. Keys or years without a match simply drop out of
 * the result. All tables share one index, and the last test follows the trace lines from
 * construction to destruction.
 */
#include "fieldinfo/FeldTabelle.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "kesu/common/Formular.h"
#include "support/AufzeichnenderLogger.h"

namespace checkORLU {
namespace {

using kesu::kesuplugin::Unterfallart;
using kesu::kesuplugin::Veranlagungszeitraum;
using Paare = std::vector<std::pair<std::string, uint32_t>>;

Veranlagungszeitraum vz(int32_t jahr) { return Veranlagungszeitraum(jahr, "YYYY"); }

TEST(FeldTabelle, FindVordruckSortIdByFeldkennung) {
    struct Fall {
        const char* name;
        int32_t jahr;
        std::set<std::string> schluessel;
        Paare paare;
    };
    const FeldTabelle tabelle;
    // The keys go in as a std::set, so the pairs are expected in key order however the case lists
    // them: 6017395 and 0100070 come back with 0100070 first. An unknown key such as 9999999 is
    // left out without disturbing its neighbours.
    const std::vector<Fall> faelle = {
        {"a key of 2009 and 2010 in 2009", 2009, {"6000027"}, {{"6000027", 77002}}},
        {"the same key in 2008", 2008, {"6000027"}, {}},
        {"both forms, in key order", 2010, {"6017395", "0100070"}, {{"0100070", 77001}, {"6017395", 77002}}},
        {"a year the table does not hold", 2005, {"6000013", "0100070"}, {}},
        {"an unknown key leaves the others", 2008, {"6000013", "9999999", "0100076"},
         {{"0100076", 77001}, {"6000013", 77002}}},
        {"a key of 2009 only", 2009, {"6008103"}, {{"6008103", 77002}}},
        {"a name of 68 characters", 2009, {std::string(68, '6')}, {}},
        {"no keys", 2009, {}, {}},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(tabelle.findVordruckSortIdByFeldkennung(vz(fall.jahr), fall.schluessel), fall.paare) << fall.name;
    }
}

TEST(FeldTabelle, FindFelderByJahrAndVordruckIndex) {
    const FeldTabelle tabelle;
    const kesu::common::Formular est1a(vz(2008), Unterfallart(77), "ESt1A", 77001, 1, 0);
    EXPECT_EQ(tabelle.findFelderByJahrAndVordruckIndex(vz(2008), est1a),
              (std::vector<std::string>{"0100070", "0100071", "0100072", "0100073", "0100074", "0100075", "0100076"}));
    // The form is one of 2010, and the last check asks for 2011 with it: the year argument alone
    // is enough to make the result empty.
    const kesu::common::Formular orlu(vz(2010), Unterfallart(77), "ORLU", 77002, 1, 0);
    const std::vector<std::string> felder2010 = tabelle.findFelderByJahrAndVordruckIndex(vz(2010), orlu);
    // The number belongs to this year only; the same form has 296 fields in 2009.
    EXPECT_EQ(felder2010.size(), 284u);
    EXPECT_EQ(felder2010.front(), "6000010");
    EXPECT_TRUE(tabelle.findFelderByJahrAndVordruckIndex(vz(2011), orlu).empty());
}

// A second table, as the service and the registration each build one, must
// not add every record to the index again.
TEST(FeldTabelle, EveryTableSharesTheOneIndex) {
    // Both tables are alive together, and one query goes through each. Were the records indexed
    // twice, the count for 2009 would be 592 instead of 296.
    const FeldTabelle erste;
    const FeldTabelle zweite;
    EXPECT_EQ(zweite.findVordruckSortIdByFeldkennung(vz(2009), {"6000302"}), (Paare{{"6000302", 77002}}));
    EXPECT_EQ(erste.findFelderByJahrAndVordruckIndex(vz(2009), kesu::common::Formular(vz(2009), Unterfallart(77),
                                                                                      "ORLU", 77002, 1, 0))
                  .size(),
              296u);
}

TEST(FeldTabelle, FindFelderByFeldkennungUndSortId) {
    const FeldTabelle tabelle;
    // Only a pair whose key and sort id belong together is found: 6000027 matches with 77002 but
    // not with 77001. Two of the five pairs remain, and the others are dropped without an error.
    const auto felder = tabelle.findFelderByFeldkennungUndSortId(
        vz(2009), {{"6000027", 77002}, {"6000027", 77001}, {"0100070", 77001}, {"6007011", 77001}, {"1", 77002}});
    ASSERT_EQ(felder.size(), 2u);
    // Results are keyed by year text and field key, without the sort id. at() throws if the entry
    // is missing, whereas operator[] could not be used on this const map.
    const Feld& feld = felder.at(FeldJahrKey("2009", "6000027"));
    EXPECT_EQ(feld.Jahr, "2009");
    EXPECT_EQ(feld.sortId, 77002u);
    EXPECT_EQ(felder.at(FeldJahrKey("2009", "0100070")).sortId, 77001u);
}

TEST(FeldTabelle, TracesItsOperations) {
    orlutest::AufzeichnenderLogger logger({1});
    {
        // The inner block ends the table's life while the logger still records; otherwise the two
        // destructor lines would be missing when the lines are read.
        const FeldTabelle tabelle;
        tabelle.findVordruckSortIdByFeldkennung(vz(2009), {"6000027"});
    }
    std::vector<std::string> zeilen;
    for (const auto& zeile : logger.zeilen()) zeilen.push_back(zeile.text);
    EXPECT_EQ(zeilen, (std::vector<std::string>{
                          "{{ Einstieg >>checkORLU::FeldTabelle::FeldTabelle<< ",
                          "}} Ausstieg >>checkORLU::FeldTabelle::FeldTabelle<< ",
                          "{{ Einstieg >>checkORLU::FeldTabelle::findVordruckSortIdByFeldkennung<< ",
                          "}} Ausstieg >>checkORLU::FeldTabelle::findVordruckSortIdByFeldkennung<< ",
                          "{{ Einstieg >>checkORLU::FeldTabelle::~FeldTabelle<< ",
                          "}} Ausstieg >>checkORLU::FeldTabelle::~FeldTabelle<< ",
                      }));
}

}  // namespace
}  // namespace checkORLU
