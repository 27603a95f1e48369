// orlu-host validate on whole cases whose derived lines are left to the
// transfers: the written totals and the profit include the depreciation that
// the asset schedule carries into the main form.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/HostProgramm.h"

namespace {

using nlohmann::json;

struct GanzerFall {
    const char* name;
    const char* datei;
    const char* written;
};

// The expense total 6005301 and the profit 6005701 must agree with the
// expense-total and profit checks (600597, 600613, 600636, 600638): they
// include the transferred depreciation lines 6001901 and 6002101. The cases
// carry the name, address, assignment and kind of business of a clean main
// form; its amounts are the case's own.
const GanzerFall kFaelle[] = {
    {"2009: buildings and a vehicle depreciated, totals and profit left to the transfers",
     "transfers-2009-asset-depreciation.json",
     R"([
       {"key": "6007035", "instance": 1, "row": 1, "value": "15000,00"},
       {"key": "6007039", "instance": 1, "row": 1, "value": "1500,00"},
       {"key": "6007043", "instance": 1, "row": 1, "value": "13500,00"},
       {"key": "6007315", "instance": 1, "row": 1, "value": "20000,00"},
       {"key": "6007321", "instance": 1, "row": 1, "value": "4000,00"},
       {"key": "6007325", "instance": 1, "row": 1, "value": "16000,00"},
       {"key": "6007071", "instance": 1, "row": 1, "value": "1500,00"},
       {"key": "6007372", "instance": 1, "row": 1, "value": "4000,00"},
       {"key": "6001901", "instance": 1, "row": 1, "value": "1500,00"},
       {"key": "6002101", "instance": 1, "row": 1, "value": "4000,00"},
       {"key": "6005301", "instance": 1, "row": 1, "value": "15500,00"},
       {"key": "6001201", "instance": 1, "row": 1, "value": "50000,00"},
       {"key": "6005501", "instance": 1, "row": 1, "value": "50000,00"},
       {"key": "6005601", "instance": 1, "row": 1, "value": "15500,00"},
       {"key": "6005701", "instance": 1, "row": 1, "value": "34500,00"},
       {"key": "0100070", "instance": 1, "row": 1, "value": ""}])"},
    {"2005: the schedule of its own layout, totals and profit left to the transfers",
     "transfers-2005-asset-depreciation.json",
     R"([
       {"key": "6007901", "instance": 1, "row": 1, "value": "650,00"},
       {"key": "6010901", "instance": 1, "row": 1, "value": "1200,50"},
       {"key": "6001901", "instance": 1, "row": 1, "value": "650,00"},
       {"key": "6002101", "instance": 1, "row": 1, "value": "1200,50"},
       {"key": "6005301", "instance": 1, "row": 1, "value": "6850,50"},
       {"key": "6001201", "instance": 1, "row": 1, "value": "30000,00"},
       {"key": "6005501", "instance": 1, "row": 1, "value": "30000,00"},
       {"key": "6005601", "instance": 1, "row": 1, "value": "6850,50"},
       {"key": "6005701", "instance": 1, "row": 1, "value": "23149,50"},
       {"key": "0100070", "instance": 1, "row": 1, "value": ""}])"},
};

TEST(UebertraegeFaelle, WholeCasesGetTheirTotalsAndNoFinding) {
    for (const GanzerFall& fall : kFaelle) {
        const orlutest::Programmergebnis ergebnis = orlutest::fuehreOrluHostAus(
            {"validate", "--json", std::string(ORLU_SOURCE_DIR) + "/tests/runner/cases/" + fall.datei});
        EXPECT_EQ(ergebnis.exitStatus, 0) << fall.name;
        const json ausgabe = ergebnis.ausgabe.empty() ? json() : json::parse(ergebnis.ausgabe);
        ASSERT_TRUE(ausgabe.is_object()) << fall.name;
        EXPECT_EQ(ausgabe["findings"], json::array()) << fall.name;
        EXPECT_EQ(ausgabe["written"], json::parse(fall.written)) << fall.name;
    }
}

// The clean examples of 2008 and 2009 leave the remaining vehicle costs, the
// totals and the profit to the transfers, as a user's entry would: written
// first, in the order of the blocks, and nothing to find.
TEST(UebertraegeFaelle, CleanExamplesGetTheirDerivedLinesFromTheTransfers) {
    const json abgeleitet = json::parse(R"([
       {"key": "6002801", "instance": 1, "row": 1, "value": "3000,00"},
       {"key": "6005301", "instance": 1, "row": 1, "value": "49400,00"},
       {"key": "6001201", "instance": 1, "row": 1, "value": "59215,00"},
       {"key": "6005501", "instance": 1, "row": 1, "value": "59215,00"},
       {"key": "6005601", "instance": 1, "row": 1, "value": "49400,00"},
       {"key": "6005701", "instance": 1, "row": 1, "value": "9815,00"}])");
    for (const char* datei : {"2008-clean.json", "2009-clean.json"}) {
        const orlutest::Programmergebnis ergebnis =
            orlutest::fuehreOrluHostAus({"validate", "--json", std::string(ORLU_SOURCE_DIR) + "/examples/" + datei});
        EXPECT_EQ(ergebnis.exitStatus, 0) << datei;
        const json ausgabe = ergebnis.ausgabe.empty() ? json() : json::parse(ergebnis.ausgabe);
        ASSERT_TRUE(ausgabe.is_object()) << datei;
        EXPECT_EQ(ausgabe["findings"], json::array()) << datei;
        const json& geschrieben = ausgabe["written"];
        ASSERT_GE(geschrieben.size(), abgeleitet.size()) << datei;
        EXPECT_EQ(json(std::vector<json>(geschrieben.begin(), geschrieben.begin() + abgeleitet.size())), abgeleitet)
            << datei;
    }
}

}  // namespace
