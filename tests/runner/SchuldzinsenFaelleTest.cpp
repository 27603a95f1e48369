// Whole cases through orlu-host validate: the interest-on-debts rule set.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/HostProgramm.h"

namespace {

using nlohmann::json;

// A list report (rule code 1) and a named report, both at row 1 of instance 1.
json liste(int fehler, const char* feldkennung) {
    return {{"call", "addFeldlistenFehler"}, {"ruleNumber", 1}, {"ruleText", "1"}, {"errorNumber", fehler},
            {"errorText", std::to_string(fehler)}, {"keys", {feldkennung}}, {"qualifier", 0}, {"instance", 1},
            {"row", 1}, {"text", ""}};
}
json feldmeldung(int fehler, const char* feldkennung) {
    json meldung = liste(fehler, feldkennung);
    meldung["call"] = "addFeldFehler";
    return meldung;
}

json benannt(const char* regelName, int fehler, const char* feldkennung) {
    json meldung = liste(fehler, feldkennung);
    meldung["call"] = "addFeldFehler";
    meldung["ruleNumber"] = 0;
    meldung["ruleText"] = regelName;
    return meldung;
}

struct Fall {
    const char* name;
    const char* datei;
    int exitStatus;
    json findings;
};

// Every sheet line is present in these cases, so the transfers add nothing to
// them; each carries a main form with nothing to find (no receipts or expenses,
// every total given, the withdrawals and deposits of the sheet), and in 2010 the
// taxable profit includes line 71 (600645).
const std::vector<Fall>& faelle() {
    static const std::vector<Fall> liste_ = {
        {"a consistent sheet of 2008 is clean", "schuldzinsen-2008-clean.json", 0, json::array()},
        {"a consistent sheet of 2009 is clean", "schuldzinsen-2009-clean.json", 0, json::array()},
        {"a consistent sheet of 2010 is clean", "schuldzinsen-2010-clean.json", 0, json::array()},
        {"2008: six per cent, the lower amount, the withdrawals",
         "schuldzinsen-2008-findings.json",
         1,
         {
             liste(607440, "6013401"),  // 6013401 is not 6 per cent of 6013301
             // 606475, named Orlu_606470: 6013901 is not the lower of 6013401 and 6013801
             benannt("Orlu_606470", 606475, "6013901"),
             liste(606600, "6012501"),  // 606600: the withdrawals differ from the main form's
             liste(606600, "6006601"),
         }},
        {"2009: the maximum, the reduction, line 42",
         "schuldzinsen-2009-findings.json",
         1,
         {
             liste(607460, "6013801"),  // 6013801 is not 5000 - 500 - 2000
             liste(606461, "6013701"),  // the reduction is not 2050
             liste(606471, "6013901"),  // 606471: 6013901 differs from line 42, 6003801
             liste(606471, "6003801"),
         }},
        // The main form's expenses are the depreciation 6001901 = 500,00 (600614), so the profit is
        // -500,00 and the taxable profit -500,00 + 985,00 (600645).
        {"2010: line 71, then a first and a last pair",
         "schuldzinsen-2010-findings.json",
         1,
         {
             // 608072 (asset schedule, before this rule set): 6017399 without any pool-item source must be 0
             feldmeldung(608072, "6017399"),
             liste(606476, "6013901"),  // 6013901 differs from line 71, 6007102
             // 607851, a first pair: the schedule's grand total 6017399 without the pool release
             benannt("Orlu_607851", 607851, "6003302"),
             // 606952, a last pair: 6007071 without 6007039 and 6007059
             benannt("Orlu_606952", 606952, "6007071"),
         }},
    };
    return liste_;
}

TEST(SchuldzinsenFaelle, CaseFilesGiveTheFindingsOfTheInterestSheet) {
    for (const Fall& fall : faelle()) {
        const std::string datei = std::string(ORLU_SOURCE_DIR) + "/tests/runner/cases/" + fall.datei;
        const orlutest::Programmergebnis ergebnis = orlutest::fuehreOrluHostAus({"validate", "--json", datei});
        EXPECT_EQ(ergebnis.exitStatus, fall.exitStatus) << fall.name;
        const json ausgabe = json::parse(ergebnis.ausgabe, nullptr, false);
        ASSERT_TRUE(ausgabe.is_object()) << fall.name << ": " << ergebnis.ausgabe;
        EXPECT_EQ(ausgabe["findings"], fall.findings) << fall.name;
    }
}

}  // namespace
