// Whole cases with findings of all three rule sets: the clean example of the
// year with a mistake in the main form, one in the asset schedule and one in
// the interest sheet; the findings come in the dispatcher's order (main form,
// asset schedule, interest sheet) and are compared in full.
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/HostProgramm.h"

namespace {

using nlohmann::json;

json meldung(const char* aufruf, int32_t regelNummer, const std::string& regelText, int32_t fehler,
             const char* schluessel, int32_t zeile) {
    return {{"call", aufruf},       {"ruleNumber", regelNummer},  {"ruleText", regelText},
            {"errorNumber", fehler}, {"errorText", std::to_string(fehler)}, {"keys", {schluessel}},
            {"qualifier", 0},        {"instance", 1},              {"row", zeile},
            {"text", ""}};
}
// A list report (rule code 1), a field report (rule code 1) and a named report, instance 1.
json liste(int32_t fehler, const char* schluessel, int32_t zeile = 1) {
    return meldung("addFeldlistenFehler", 1, "1", fehler, schluessel, zeile);
}
json feld(int32_t fehler, const char* schluessel) { return meldung("addFeldFehler", 1, "1", fehler, schluessel, 1); }
json benannt(int32_t fehler, const char* schluessel) {
    return meldung("addFeldFehler", 0, "Orlu_" + std::to_string(fehler), fehler, schluessel, 1);
}

struct Fall {
    const char* name;
    const char* datei;
    json findings;
};

const std::vector<Fall>& faelle() {
    static const std::vector<Fall> liste_ = {
        // The transfers fill the expense total (49400,00) and the profit (59215,00 - 49000,00).
        {"2008: carried expenses, the land's cost total, the withdrawals",
         "alle-regelsaetze-2008.json",
         {// 604040: the carried expenses 49000,00 against the total 49400,00, carried line first
          liste(604040, "6005601"), liste(604040, "6005301"),
          // 607701: the land's cost total 35500,00 against rows 20000,00 + 15000,00
          liste(607701, "6007013"),
          // 606600: the sheet's withdrawals 29815,00 against the main form's 30000,00
          liste(606600, "6012501"), liste(606600, "6006601")}},
        {"2009: the postcode, a land row without description, line 42",
         "alle-regelsaetze-2009.json",
         {// 600014: a postcode of four digits
          feld(600014, "6000024"),
          // 606500: row 2 of the land without 6007011, one per amount in column order
          liste(606500, "6007012", 2), liste(606500, "6007016", 2), liste(606500, "6007022", 2),
          // 606471: the sheet's 984,00 against line 42's 985,00
          liste(606471, "6013901"), liste(606471, "6003801")}},
        {"2010: given up, the land's end total, the deposits, current assets without totals",
         "alle-regelsaetze-2010.json",
         {// 600043: the business given up without the change of method
          meldung("addFeldFehler", 0, "Orlu_600043", 600043, "6006702", 1),
          // 607706: the land's end total 35000,00 against rows 20000,00 + 15100,00
          liste(607706, "6007023"),
          // 606610: the sheet's deposits 5000,00 against the main form's 5500,00
          liste(606610, "6012301"), liste(606610, "6006701"),
          // 606941, 606944: the current assets' cost and end columns without their totals; the
          // schedule's own sums check nothing without a total, and the balance is 0 against 0
          benannt(606941, "6007513"), benannt(606944, "6007519")}},
    };
    return liste_;
}

TEST(AlleRegelsaetzeFaelle, FindingsOfTheThreeRuleSetsComeInTheDispatchersOrder) {
    for (const Fall& fall : faelle()) {
        const orlutest::Programmergebnis ergebnis = orlutest::fuehreOrluHostAus(
            {"validate", "--json", std::string(ORLU_SOURCE_DIR) + "/tests/runner/cases/" + fall.datei});
        EXPECT_EQ(ergebnis.exitStatus, 1) << fall.name;
        const json ausgabe = json::parse(ergebnis.ausgabe, nullptr, false);
        ASSERT_TRUE(ausgabe.is_object()) << fall.name << ": " << ergebnis.ausgabe;
        EXPECT_EQ(ausgabe["result"], 1) << fall.name;
        EXPECT_EQ(ausgabe["findings"], fall.findings) << fall.name;
    }
}

}  // namespace
