// Whole cases through orlu-host validate: the asset schedule's rule set.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/HostProgramm.h"

namespace {

using nlohmann::json;

std::string fallDatei(const std::string& name) { return std::string(ORLU_SOURCE_DIR) + "/tests/runner/cases/" + name; }

// A list report of the rule helpers (rule code 1).
json liste(int fehler, const char* schluessel, int lfdNr, int zeile) {
    return {{"call", "addFeldlistenFehler"}, {"ruleNumber", 1}, {"ruleText", "1"}, {"errorNumber", fehler},
            {"errorText", std::to_string(fehler)}, {"keys", {schluessel}}, {"qualifier", 0}, {"instance", lfdNr},
            {"row", zeile}, {"text", ""}};
}

// A field report with rule code 1 or 0.
json feld(int fehler, const char* schluessel, int lfdNr, int zeile, int regel = 1) {
    return {{"call", "addFeldFehler"}, {"ruleNumber", regel}, {"ruleText", std::to_string(regel)},
            {"errorNumber", fehler}, {"errorText", std::to_string(fehler)}, {"keys", {schluessel}}, {"qualifier", 0},
            {"instance", lfdNr}, {"row", zeile}, {"text", ""}};
}

struct Fall {
    const char* name;
    const char* datei;
    std::vector<json> findings;
};

// Every case carries a main form with nothing to find (no receipts or
// expenses, every total given), so the findings are the schedule's own.
const std::vector<Fall>& faelle() {
    static const std::vector<Fall> liste_ = {
        {"2008 clean schedule of land and current assets", "anlageverzeichnis-2008-clean.json", {}},
        {"2009 clean schedule of land and current assets", "anlageverzeichnis-2009-clean.json", {}},
        {"2010 clean schedule of land and current assets", "anlageverzeichnis-2010-clean.json", {}},
        {"2008 faults in two form instances",
         "anlageverzeichnis-2008-faults.json",
         {// 606501: buildings' amounts in row 3 without 6007031, one per amount in column order
          liste(606501, "6007032", 1, 3), liste(606501, "6007036", 1, 3), liste(606501, "6007042", 1, 3),
          // 607701: land's cost 35000,00 against rows 20000,00 + 14999,99
          liste(607701, "6007013", 1, 1),
          // 608080: instance 2, current assets' end 1800,00 against 2000,00 - 300,00
          feld(608080, "6007519", 2, 1)}},
        {"2009 faults of the pool items and the movable assets",
         "anlageverzeichnis-2009-faults.json",
         // The main form's expenses are the schedule's 6002101 and 6003302: total 500,00, profit -500,00.
         {// 606514: pool items in row 2 without 6007381, once on the description
          feld(606514, "6007381", 1, 2),
          // 607837: depreciation of movable assets 400,00 against 6007321 = 500,00
          liste(607837, "6007372", 1, 1),
          // 607846: pool depreciation 120,00 against the main form's 100,00, last of the instance
          feld(607846, "6003302", 1, 1)}},
        {"2010 faults of the current assets and the intangible assets",
         "anlageverzeichnis-2010-faults.json",
         {// 606513: current assets in row 3 without 6007511
          liste(606513, "6007512", 1, 3), liste(606513, "6007518", 1, 3),
          // 607861: intangible cost in rows 1 and 2 without its total
          feld(607861, "6007224", 1, 1, 0),
          // 607866: intangible additions total 1500,01 against 1000,00 + 500,00, exactly
          feld(607866, "6007226", 1, 1, 0),
          // 608046: the intangible end 1500,00 against the additions total 1500,01
          feld(608046, "6007229", 1, 1)}},
    };
    return liste_;
}

TEST(AnlageverzeichnisFaelle, AssetSchedulesGiveTheirFindingsInFullAndInOrder) {
    for (const Fall& fall : faelle()) {
        const orlutest::Programmergebnis ergebnis =
            orlutest::fuehreOrluHostAus({"validate", "--json", fallDatei(fall.datei)});
        const int erwartet = fall.findings.empty() ? 0 : 1;
        EXPECT_EQ(ergebnis.exitStatus, erwartet) << fall.name;
        const json ausgabe = json::parse(ergebnis.ausgabe, nullptr, false);
        ASSERT_TRUE(ausgabe.is_object()) << fall.name << ": " << ergebnis.ausgabe;
        EXPECT_EQ(ausgabe["result"], erwartet) << fall.name;
        EXPECT_EQ(ausgabe["findings"], json(fall.findings)) << fall.name;
    }
}

}  // namespace
