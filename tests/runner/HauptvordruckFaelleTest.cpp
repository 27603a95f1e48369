// Whole cases through the main form's rules: orlu-host validate --json, every
// finding and written value compared in full. The derived totals stand in
// the cases, so the transfers add nothing to them.
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/HostProgramm.h"

namespace {

using nlohmann::json;

json meldung(const char* aufruf, int32_t regelNummer, const std::string& regelText, int32_t fehler,
             const std::string& schluessel, int32_t lfdNr, int32_t zeile) {
    return {{"call", aufruf},       {"ruleNumber", regelNummer},  {"ruleText", regelText},
            {"errorNumber", fehler}, {"errorText", std::to_string(fehler)}, {"keys", {schluessel}},
            {"qualifier", 0},        {"instance", lfdNr},          {"row", zeile},
            {"text", ""}};
}
// The report shapes of the rule set.
json L(int32_t fehler, const std::string& schluessel, int32_t lfdNr = 1) {
    return meldung("addFeldlistenFehler", 1, "1", fehler, schluessel, lfdNr, 1);
}
json W(int32_t fehler, int32_t lfdNr = 1) { return L(fehler, "???????", lfdNr); }
json K(int32_t fehler, const std::string& schluessel, int32_t lfdNr = 1) {
    return meldung("addFeldFehler", 1, "1", fehler, schluessel, lfdNr, 1);
}
json N(int32_t fehler, const std::string& name, const std::string& schluessel) {
    return meldung("addFeldFehler", 0, name, fehler, schluessel, 1, 1);
}
json D(int32_t fehler, const std::string& name, const std::string& schluessel, int32_t zeile = 1) {
    return meldung("addFeldlistenFehler", 0, name, fehler, schluessel, 1, zeile);
}

json wert(const char* schluessel, const char* text) {
    return {{"key", schluessel}, {"instance", 1}, {"row", 1}, {"value", text}};
}
// What a clean run writes: 0100070, the Ordnungsbegriff, the tax numbers.
std::string fallDatei(const char* name) { return std::string(ORLU_SOURCE_DIR) + "/tests/runner/cases/" + name; }

json sauberGeschrieben(const char* ordnungsbegriff, bool zweiteSteuernummer) {
    json liste = {wert("0100070", "T1"), wert("6000010", ordnungsbegriff), wert("6000012", "181/123/45678")};
    if (zweiteSteuernummer) liste.push_back(wert("6000027", "181/123/45678"));
    return liste;
}
const json kNur0100070 = json::array({wert("0100070", "T1")});

struct Fall {
    const char* datei;
    int exitStatus;
    json meldungen;
    json geschrieben;
};

class HauptvordruckFaelle : public ::testing::TestWithParam<Fall> {};

TEST_P(HauptvordruckFaelle, GiveTheirFindingsAndWrittenValuesInFull) {
    const Fall& f = GetParam();
    const orlutest::Programmergebnis ergebnis = orlutest::fuehreOrluHostAus({"validate", "--json", fallDatei(f.datei)});
    EXPECT_EQ(ergebnis.exitStatus, f.exitStatus);
    const json ausgabe = json::parse(ergebnis.ausgabe);
    EXPECT_EQ(ausgabe["result"], f.exitStatus);
    EXPECT_EQ(ausgabe["findings"], f.meldungen);
    EXPECT_EQ(ausgabe["written"], f.geschrieben);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, HauptvordruckFaelle,
    ::testing::Values(
        Fall{"hauptvordruck-2008-clean.json", 0, json::array(), sauberGeschrieben("2198BLMN08T1", false)},
        Fall{"hauptvordruck-2009-clean.json", 0, json::array(), sauberGeschrieben("2198BLMN09T1", true)},
        Fall{"hauptvordruck-2010-clean.json", 0, json::array(), sauberGeschrieben("2198BLMN10T1", true)},
        // 600050 no answer on land; 600560 private use without vehicle costs; 600602 a total of the
        // expenses without any expense; 600636 a profit that is not receipts less expenses.
        Fall{"hauptvordruck-2008-findings.json", 1,
             json::array({W(600050), N(600560, "Orlu_600560", "6002701"), N(600560, "Orlu_600560", "6000901"),
                          D(600602, "Betriebsausg_nurSumme2", "6005301"), L(600636, "6005701")}),
             kNur0100070},
        // Instance 1: 600250 VAT below 7 per cent, 600555 negative depreciation (row 0). Instance 2:
        // 600019 no assignment, 600010 no kind of business, 600597 no total of the expenses.
        Fall{"hauptvordruck-2009-findings-two-instances.json", 1,
             json::array({L(600250, "6000601"), L(600250, "6000401"), D(600555, "AfA_negativ", "6002101", 0),
                          D(600555, "Afa_negativ", "6000013", 0), K(600019, "6000013", 2), W(600010, 2),
                          K(600597, "6005301", 2)}),
             kNur0100070},
        // One pass on instance 1; 600011 as the header letter is O.
        Fall{"hauptvordruck-2009-no-orlu-instance.json", 1,
             json::array({W(600050), K(600035, "6000016"), K(600011, "6000023"), K(600011, "6000024"),
                          K(600011, "6000025"), K(600011, "6000026"), K(600019, "6000013"), W(600010),
                          K(600253, "6001201"), K(600597, "6005301"), K(600638, "6005701")}),
             kNur0100070},
        // 600011 letter O without address and tax number; 600043 given up without the change of
        // method; 600614 the total of the expenses leaves out the other interest; 600901 interest
        // above 2050 with withdrawals below the private uses.
        Fall{"hauptvordruck-2010-findings.json", 1,
             json::array({K(600011, "6000023"), K(600011, "6000024"), K(600011, "6000025"), K(600011, "6000026"),
                          N(600043, "Orlu_600043", "6006702"), N(600614, "Orlu_600614", "6005301"),
                          N(600901, "Orlu_600901", "6006601")}),
             kNur0100070}),
    [](const ::testing::TestParamInfo<Fall>& info) {
        std::string name;
        for (const char* c = info.param.datei; *c != '.'; ++c) name += (*c == '-') ? '_' : *c;
        return name;
    });

// 600023 cuts the year from the end date: a text of four characters raises
// the range error, which leaves the validation with the findings before it.
TEST(HauptvordruckFaelle, AShortEndDateEndsTheValidationWithTheRangeError) {
    const orlutest::Programmergebnis ergebnis =
        orlutest::fuehreOrluHostAus({"validate", "--json", fallDatei("hauptvordruck-2009-short-end-date.json")});
    EXPECT_EQ(ergebnis.exitStatus, 3);
    const json ausgabe = json::parse(ergebnis.ausgabe);
    EXPECT_EQ(ausgabe["result"], nullptr);
    EXPECT_EQ(ausgabe["findings"], json::array({W(600050)}));
    EXPECT_NE(ausgabe["exception"].get<std::string>().find("substr"), std::string::npos) << ausgabe["exception"];
    EXPECT_EQ(ausgabe["written"], json::array());
}

// The findings examples of the rule sets (the clean example of the year with
// one mistake) show what the README says of them.
TEST(HauptvordruckFaelle, FindingsExamplesOfTheRuleSetsShowTheirFindings) {
    const struct {
        const char* datei;
        std::vector<int> fehlerNummern;
    } beispiele[] = {
        {"2008-main-form-findings.json", {600271, 604030, 604030}},
        {"2009-main-form-findings.json", {600591, 600613}},
        {"2010-main-form-findings.json", {600043, 600640}},
        // 608006: the land's additions raised to 15100,00, its end balance left at 35000,00
        {"2009-asset-schedule-findings.json", {608006}},
        // 606476: line 71 one euro above the sheet's result, the taxable profit following it
        {"2010-interest-sheet-findings.json", {606476}},
    };
    for (const auto& b : beispiele) {
        const orlutest::Programmergebnis ergebnis =
            orlutest::fuehreOrluHostAus({"validate", "--json", std::string(ORLU_SOURCE_DIR) + "/examples/" + b.datei});
        EXPECT_EQ(ergebnis.exitStatus, 1) << b.datei;
        const json ausgabe = json::parse(ergebnis.ausgabe);
        std::vector<int> nummern;
        for (const json& f : ausgabe["findings"]) nummern.push_back(f["errorNumber"].get<int>());
        EXPECT_EQ(nummern, b.fehlerNummern) << b.datei;
    }
}

}  // namespace
