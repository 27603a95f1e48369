// Whole cases through orlu-host validate: the interest-on-debts rule set.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/HostProgramm.h"

namespace {

using nlohmann::json;

// Runs saved tax cases through the host program's validate command and compares its exit status
// and its complete list of findings with a table. Each table row pairs a case file with the
// expected results, and one test walks the rows in order, starting the program anew for each. The
// expected findings stay JSON text until the comparison, where both sides are parsed values, so
// spacing and the order of members within an object do not matter.
struct Fall {
    const char* name;
    const char* datei;
    // In this table 0 goes with an empty findings list and 1 with a list that has entries.
    // Programmergebnis starts at -1, which matches neither.
    int exitStatus;
    // Must hold the complete list in the order reported, because JSON arrays compare element by
    // element: in the 2008 case, 606600 on 6012501 has to come before 606600 on 6006601.
    const char* findings;
};

// Every sheet line is present in these cases, so the transfers add nothing to them.
const Fall kFaelle[] = {
    {"a consistent sheet of 2008 is clean", "regelsatz-c-2008-clean.json", 0, "[]"},
    {"a consistent sheet of 2009 is clean", "regelsatz-c-2009-clean.json", 0, "[]"},
    {"a consistent sheet of 2010 is clean", "regelsatz-c-2010-clean.json", 0, "[]"},
    // 607440: 6013401 is not 6 per cent of 6013301 (984); 606475 (named Orlu_606470): 6013901 is
    // not the lower of 6013401 and 6013801; 606600: withdrawals differ from the main form, on both.
    {"2008: six per cent, the lower amount, the withdrawals", "regelsatz-c-2008-findings.json", 1,
     R"([{"call": "addFeldlistenFehler", "ruleNumber": 1, "ruleText": "1", "errorNumber": 607440,
          "errorText": "607440", "keys": ["6013401"], "qualifier": 0, "instance": 1, "row": 1, "text": ""},
         {"call": "addFeldFehler", "ruleNumber": 0, "ruleText": "Orlu_606470", "errorNumber": 606475,
          "errorText": "606475", "keys": ["6013901"], "qualifier": 0, "instance": 1, "row": 1, "text": ""},
         {"call": "addFeldlistenFehler", "ruleNumber": 1, "ruleText": "1", "errorNumber": 606600,
          "errorText": "606600", "keys": ["6012501"], "qualifier": 0, "instance": 1, "row": 1, "text": ""},
         {"call": "addFeldlistenFehler", "ruleNumber": 1, "ruleText": "1", "errorNumber": 606600,
          "errorText": "606600", "keys": ["6006601"], "qualifier": 0, "instance": 1, "row": 1, "text": ""}])"},
    // 607460: 6013801 is not 5000 - 500 - 2000; 606461: the reduction is not 2050;
    // 606471: 6013901 differs from line 42 (6003801), on both.
    {"2009: the maximum, the reduction, line 42", "regelsatz-c-2009-findings.json", 1,
     R"([{"call": "addFeldlistenFehler", "ruleNumber": 1, "ruleText": "1", "errorNumber": 607460,
          "errorText": "607460", "keys": ["6013801"], "qualifier": 0, "instance": 1, "row": 1, "text": ""},
         {"call": "addFeldlistenFehler", "ruleNumber": 1, "ruleText": "1", "errorNumber": 606461,
          "errorText": "606461", "keys": ["6013701"], "qualifier": 0, "instance": 1, "row": 1, "text": ""},
         {"call": "addFeldlistenFehler", "ruleNumber": 1, "ruleText": "1", "errorNumber": 606471,
          "errorText": "606471", "keys": ["6013901"], "qualifier": 0, "instance": 1, "row": 1, "text": ""},
         {"call": "addFeldlistenFehler", "ruleNumber": 1, "ruleText": "1", "errorNumber": 606471,
          "errorText": "606471", "keys": ["6003801"], "qualifier": 0, "instance": 1, "row": 1, "text": ""}])"},
    // 606476: 6013901 differs from line 71 (6007102); 607851, a first pair: the schedule's grand
    // total without the pool release 6003302; 606952, a last pair: 6007071 without 6007039 and 6007059.
    {"2010: line 71, then a first and a last pair", "regelsatz-c-2010-findings.json", 1,
     R"([{"call": "addFeldlistenFehler", "ruleNumber": 1, "ruleText": "1", "errorNumber": 606476,
          "errorText": "606476", "keys": ["6013901"], "qualifier": 0, "instance": 1, "row": 1, "text": ""},
         {"call": "addFeldFehler", "ruleNumber": 0, "ruleText": "Orlu_607851", "errorNumber": 607851,
          "errorText": "607851", "keys": ["6003302"], "qualifier": 0, "instance": 1, "row": 1, "text": ""},
         {"call": "addFeldFehler", "ruleNumber": 0, "ruleText": "Orlu_606952", "errorNumber": 606952,
          "errorText": "606952", "keys": ["6007071"], "qualifier": 0, "instance": 1, "row": 1, "text": ""}])"},
};

TEST(RegelsatzCFaelle, CaseFilesGiveTheFindingsOfTheInterestSheet) {
    for (const Fall& fall : kFaelle) {
        const std::string datei = std::string(ORLU_SOURCE_DIR) + "/tests/runner/cases/" + fall.datei;
        const orlutest::Programmergebnis ergebnis = orlutest::fuehreOrluHostAus({"validate", "--json", datei});
        // Checked before the output is parsed and without stopping, so a wrong status is still
        // reported when the output turns out to be unusable.
        EXPECT_EQ(ergebnis.exitStatus, fall.exitStatus) << fall.name;
        // With false as the last argument, malformed or empty output gives a discarded value
        // instead of an exception, and the next check catches it.
        const json ausgabe = json::parse(ergebnis.ausgabe, nullptr, false);
        // A failure here leaves the whole test, so the remaining rows are not run; the raw output
        // is printed to show what came instead of JSON.
        ASSERT_TRUE(ausgabe.is_object()) << fall.name << ": " << ergebnis.ausgabe;
        // An extra, missing or reordered finding fails the row, but the loop goes on to the next
        // one.
        EXPECT_EQ(ausgabe["findings"], json::parse(fall.findings)) << fall.name;
    }
}

}  // namespace
