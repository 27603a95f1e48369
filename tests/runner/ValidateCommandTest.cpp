// orlu-host validate: case files in, result, findings, written values and log lines out.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/HostProgramm.h"

namespace {

using nlohmann::json;

std::string fallDatei(const std::string& name) { return std::string(ORLU_SOURCE_DIR) + "/tests/runner/cases/" + name; }
// These files belong to the examples directory of the source tree, not to the test cases, so
// editing an example can fail a test here.
std::string beispiel(const std::string& name) { return std::string(ORLU_SOURCE_DIR) + "/examples/" + name; }

// Result of one validate run. The JSON value stays null when the program printed nothing.
struct Ausgabe {
    int exitStatus;
    json j;
};

// Puts the subcommand in front of the given arguments, runs the host and parses what it printed.
// Callers must pass --json: the text form is not JSON, and json::parse would throw on it and abort
// the whole test instead of recording one mismatch.
Ausgabe validiere(const std::vector<std::string>& argumente) {
    std::vector<std::string> alle = {"validate"};
    alle.insert(alle.end(), argumente.begin(), argumente.end());
    const orlutest::Programmergebnis ergebnis = orlutest::fuehreOrluHostAus(alle);
    // json::parse throws on an empty string, so empty output is mapped to a null value. The
    // is_object check in the case test then reports the failure under the name of the case.
    return {ergebnis.exitStatus, ergebnis.ausgabe.empty() ? json() : json::parse(ergebnis.ausgabe)};
}

// Findings and written values in their order, every member compared.
struct Fall {
    const char* name;
    // Held as a std::string because fallDatei joins the path at run time; a pointer into that
    // temporary would dangle.
    std::string datei;
    // Also the expected "result" member of the JSON, so one number covers both: 0 without
    // findings, 1 with findings.
    int exitStatus;
    // JSON text, parsed when compared. The order of members inside an object does not matter, but
    // the order of the array's elements does.
    const char* findings;
    // Lists the writes in the order they happen and not the final state of the fields, so the same
    // key, instance and row may appear more than once.
    const char* written;
    // Must be valid JSON even when no Ordnungsbegriff is built: write "null" and not an empty
    // string, on which json::parse would throw.
    const char* ordnungsbegriff;
};

// An empty JSON array, for findings and written values. The Ordnungsbegriff needs "null" instead,
// because an empty array does not equal null.
const char* const kKeine = "[]";

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid.
const std::vector<Fall>& faelle() {
    static const std::vector<Fall> liste = {
        {"clean run writes internal values, Ordnungsbegriff and tax numbers", fallDatei("full-clean-run.json"), 0,
         kKeine, R"([
           {"key": "0200003", "instance": 1, "row": 1, "value": "ABC"},
           {"key": "0100070", "instance": 1, "row": 1, "value": "T1"},
           {"key": "0100071", "instance": 1, "row": 1, "value": "Kanzlei"},
           {"key": "0100072", "instance": 1, "row": 1, "value": "post@example.de"},
           {"key": "0100073", "instance": 1, "row": 1, "value": "Erl\u00e4uterung"},
           {"key": "0100076", "instance": 0, "row": 0, "value": "2"},
           {"key": "6000010", "instance": 1, "row": 1, "value": "2198YMDT09T1"},
           {"key": "6000012", "instance": 1, "row": 1, "value": "181/123/45678"},
           {"key": "6000012", "instance": 2, "row": 1, "value": "181/123/45678"},
           {"key": "6000027", "instance": 2, "row": 1, "value": "181/123/45678"}])",
         R"({"parts": ["2198YMDT09T1", "zwei", "drei"], "subType": 77, "year": "2009"})"},
        {"header code 2 with ja: 10072, then 600044, nothing written", fallDatei("header-code-2-and-ja.json"), 1,
         R"([{"call": "addFehler", "ruleNumber": 0, "ruleText": "0", "errorNumber": 10072, "errorText": "10072",
              "keys": [], "qualifier": 0, "instance": 0, "row": 0, "text": ""},
             {"call": "addFehler", "ruleNumber": 0, "ruleText": "0", "errorNumber": 600044, "errorText": "600044",
              "keys": [], "qualifier": 0, "instance": 0, "row": 0, "text": ""}])",
         kKeine, "null"},
        {"sub-type 10 in 2002 with code 9: 10065 only", fallDatei("header-subtype-10-2002-code-9.json"), 1,
         R"([{"call": "addFehler", "ruleNumber": 0, "ruleText": "0", "errorNumber": 10065, "errorText": "10065",
              "keys": [], "qualifier": 0, "instance": 0, "row": 0, "text": ""}])",
         kKeine, "null"},
        {"sub-type 10 without the main form: 4", fallDatei("header-subtype-10-without-main-form.json"), 1,
         R"([{"call": "addFehler", "ruleNumber": 0, "ruleText": "0", "errorNumber": 4, "errorText": "4",
              "keys": [], "qualifier": 0, "instance": 0, "row": 0, "text": ""}])",
         kKeine, "null"},
        {"sender town with a no-break space", fallDatei("header-sender-town-no-break-space.json"), 1,
         R"([{"call": "addFeldFehler", "ruleNumber": 0, "ruleText": "formalePruefung", "errorNumber": 0,
              "errorText": "ZeichenNichtImZeichensatz", "keys": ["AbsOrt"], "qualifier": 0, "instance": 0,
              "row": 0, "text": "Das Feld '$AbsOrt$' enth\u00e4lt ein oder mehrere ung\u00fcltige Zeichen."}])",
         kKeine, "null"},
        {"ja from 2011 is no finding", fallDatei("header-ja-from-2011.json"), 0, kKeine,
         R"([{"key": "0100070", "instance": 1, "row": 1, "value": ""}])", "null"},
        {"send with authentication without signature", fallDatei("precheck-auth-without-signature.json"), 1,
         R"([{"call": "addFeldlistenFehler", "ruleNumber": 0, "ruleText": "0", "errorNumber": 10442,
              "errorText": "10442", "keys": ["???????"], "qualifier": 0, "instance": 0, "row": 0,
              "text":
                "Vorgang send-Auth aber Feldkennung 6000021 f\u00fcr Signatur/Authentifizierung nicht gesetzt"}])",
         kKeine, "null"},
        {"send with authentication, empty signature", fallDatei("precheck-auth-with-empty-signature.json"), 1,
         R"([{"call": "addFeldlistenFehler", "ruleNumber": 0, "ruleText": "0", "errorNumber": 10442,
              "errorText": "10442", "keys": ["???????"], "qualifier": 0, "instance": 0, "row": 0,
              "text":
                "Vorgang send-Auth aber Feldkennung 6000021 f\u00fcr Signatur/Authentifizierung nicht gesetzt"}])",
         kKeine, "null"},
        {"send with authentication and X passes", fallDatei("precheck-auth-with-signature.json"), 0, kKeine,
         R"([{"key": "0100070", "instance": 1, "row": 1, "value": "T1"}])", "null"},
        {"send without signature but X", fallDatei("precheck-nosig-with-signature.json"), 1,
         R"([{"call": "addFeldlistenFehler", "ruleNumber": 0, "ruleText": "0", "errorNumber": 10441,
              "errorText": "10441", "keys": ["6000021"], "qualifier": 0, "instance": 0, "row": 0,
              "text": "Vorgang send-NoSig aber Feldkennung f\u00fcr Signatur/Authentifizierung gesetzt"}])",
         kKeine, "null"},
        {"2010 upper-cases 0200003 within instances 1-2 and rows 1-12 only", fallDatei("formal-2010.json"), 0, kKeine,
         R"([{"key": "0200003", "instance": 2, "row": 12, "value": "ABC"},
             {"key": "0100070", "instance": 1, "row": 1, "value": ""}])",
         "null"},
        {"2007 normalises the number texts by format", fallDatei("formal-2007.json"), 0, kKeine,
         R"([{"key": "6000102", "instance": 1, "row": 1, "value": "012,5"},
             {"key": "6000102", "instance": 1, "row": 1, "value": "12,5"},
             {"key": "0100070", "instance": 1, "row": 1, "value": ""}])",
         "null"},
        {"a case of no declaration: no character checks, only 0100070", fallDatei("case-of-no-declaration.json"), 0,
         kKeine,
         R"([{"key": "0100070", "instance": 1, "row": 1, "value": "T1"},
             {"key": "6000010", "instance": 1, "row": 1, "value": "5XXXX09T1"}])",
         R"({"parts": ["5XXXX09T1", "", ""], "subType": 77, "year": "2009"})"},
        {"letter o builds no Ordnungsbegriff", fallDatei("letter-lower-case-o.json"), 0, kKeine,
         R"([{"key": "0100070", "instance": 1, "row": 1, "value": ""}])", "null"},
        {"2004 inserts no tax numbers", fallDatei("year-2004-no-tax-numbers.json"), 0, kKeine,
         R"([{"key": "0100070", "instance": 1, "row": 1, "value": ""}])", "null"},
        {"tax number with fifth digit 1 is not inserted", fallDatei("tax-number-fifth-digit-1.json"), 0, kKeine,
         R"([{"key": "0100070", "instance": 1, "row": 1, "value": ""}])", "null"},
    };
    return liste;
}

// Compares the complete output of each case, so an additional finding or write fails just as a
// missing one does. The EXPECT checks let the remaining cases run after a mismatch.
TEST(ValidateCommand, CaseFilesGiveTheirFindingsAndWrittenValues) {
    for (const Fall& fall : faelle()) {
        const Ausgabe ausgabe = validiere({"--json", fall.datei});
        EXPECT_EQ(ausgabe.exitStatus, fall.exitStatus) << fall.name;
        // Ends the whole test, because the lookups below need an object: indexing a constant null
        // value by key throws.
        ASSERT_TRUE(ausgabe.j.is_object()) << fall.name;
        EXPECT_EQ(ausgabe.j["result"], fall.exitStatus) << fall.name;
        EXPECT_EQ(ausgabe.j["findings"], json::parse(fall.findings)) << fall.name;
        EXPECT_EQ(ausgabe.j["written"], json::parse(fall.written)) << fall.name;
        EXPECT_EQ(ausgabe.j["ordnungsbegriff"], json::parse(fall.ordnungsbegriff)) << fall.name;
        // Without --log the member is still present, as an empty array.
        EXPECT_EQ(ausgabe.j["log"], json::array()) << fall.name;
    }
}

// The examples are checked by their error numbers alone, so the wording, keys and positions of
// their findings are not pinned here.
struct Beispiel {
    const char* datei;
    int exitStatus;
    std::vector<int> fehlerNummern;
};

TEST(ValidateCommand, ExamplesShowWhatTheyAreSaidToShow) {
    // An error number of 0 is still a finding: the no-break space case above has errorNumber 0 and
    // names its error in errorText. For 2010-findings.json the list {0, 600044} therefore means
    // two findings, the one with number 0 first.
    const Beispiel beispiele[] = {
        {"2008-clean.json", 0, {}},
        {"2009-clean.json", 0, {}},
        {"2010-clean.json", 0, {}},
        {"2008-findings.json", 1, {10072}},
        {"2009-findings.json", 1, {10442}},
        {"2010-findings.json", 1, {0, 600044}},
    };
    for (const Beispiel& b : beispiele) {
        const Ausgabe ausgabe = validiere({"--json", beispiel(b.datei)});
        EXPECT_EQ(ausgabe.exitStatus, b.exitStatus) << b.datei;
        std::vector<int> nummern;
        // Keeps the order of the findings, so the comparison below fails if the right numbers come
        // in another order. get<int> throws if a number were given as text.
        for (const json& f : ausgabe.j["findings"]) nummern.push_back(f["errorNumber"].get<int>());
        EXPECT_EQ(nummern, b.fehlerNummern) << b.datei;
    }
}

// A refused file exits with 2, which keeps it apart from a file that was read and has findings,
// exit status 1.
TEST(ValidateCommand, BadCaseFilesAreRefusedNamingThePlace) {
    const struct {
        const char* datei;
        // A part of the message and not the whole of it: mostly the path of the offending member,
        // with array indexes counted from 0, so fields[0].row is the row of the first field. For
        // the missing file it is the file name.
        const char* ort;
    } faelle[] = {
        {"bad-malformed.json", "malformed JSON"},
        {"bad-unknown-member.json", "header.colour: unknown member"},
        {"bad-outside-latin9.json", "header.text1: character U+2713 is not in ISO-8859-15"},
        {"bad-row-out-of-range.json", "fields[0].row"},
        {"bad-instance-out-of-range.json", "fields[0].instance"},
        {"bad-negative-row.json", "fields[0].row"},
        {"bad-time-stamp.json", "header.timestamp1"},
        {"bad-case-type.json", "caseType"},
        {"bad-identification.json", "identification"},
        {"bad-number-as-text.json", "year: expected an integer"},
        {"no-such-file.json", "no-such-file.json"},
    };
    for (const auto& fall : faelle) {
        // Passing true merges the error output into the captured text; the message checks below
        // need it there. The output is not JSON, so validiere cannot be used.
        const orlutest::Programmergebnis ergebnis =
            orlutest::fuehreOrluHostAus({"validate", "--json", fallDatei(fall.datei)}, true);
        EXPECT_EQ(ergebnis.exitStatus, 2) << fall.datei;
        // With start position 0, rfind can match nowhere but at the beginning, so this tests for a
        // prefix; find would also accept the words further on.
        EXPECT_EQ(ergebnis.ausgabe.rfind("orlu-host validate: ", 0), 0u) << ergebnis.ausgabe;
        EXPECT_NE(ergebnis.ausgabe.find(fall.ort), std::string::npos) << ergebnis.ausgabe;
        // One message line and nothing else: no JSON for a refused file.
        EXPECT_EQ(std::count(ergebnis.ausgabe.begin(), ergebnis.ausgabe.end(), '\n'), 1) << ergebnis.ausgabe;
    }
}

TEST(ValidateCommand, BadCallsAreRefused) {
    // Complete argument lists including the subcommand. Where a file is named, it is one that
    // validates with exit status 0 above, so the 2 must come from the call itself: no file, an
    // unknown option, log level 5, an empty item in the level list, --log without its value, two
    // files.
    const std::vector<std::vector<std::string>> aufrufe = {
        {"validate"},
        {"validate", "--xml", fallDatei("full-clean-run.json")},
        {"validate", "--log", "5", fallDatei("full-clean-run.json")},
        {"validate", "--log", "1,,2", fallDatei("full-clean-run.json")},
        {"validate", "--log"},
        {"validate", fallDatei("full-clean-run.json"), fallDatei("full-clean-run.json")},
    };
    // The last argument serves as the label, so a list must not be empty. Calls ending in the same
    // file share a label.
    for (const auto& aufruf : aufrufe) EXPECT_EQ(orlutest::fuehreOrluHostAus(aufruf).exitStatus, 2) << aufruf.back();
}

// Builds the expected "log" member from pairs of level and text. Starting from json::array()
// matters: a default json would be null and would not equal the program's [] when no lines are
// given.
json logZeilen(std::initializer_list<std::pair<int, const char*>> zeilen) {
    json liste = json::array();
    for (const auto& [level, text] : zeilen) liste.push_back({{"level", level}, {"text", text}});
    return liste;
}

// Pins the sequence of a successful run, with both levels interleaved as they were logged. The
// header check logs result = 1 for success, the reverse of the exit status, where 1 means
// findings.
TEST(ValidateCommand, LogOfACleanRunLevels1And2) {
    const Ausgabe ausgabe = validiere({"--json", "--log", "1,2", fallDatei("full-clean-run.json")});
    // The umlauts are given as UTF-8 bytes. Some literals are split right after \xBC because a hex
    // escape takes in all hex digits that follow: the b of "bertr" and the f of "fung" would
    // become part of it. Before "gen" no split is needed, as g is no hex digit.
    EXPECT_EQ(ausgabe.j["log"],
              logZeilen({
                  {1, "{{ Einstieg >>checkorlu::CheckOrluValidierungsService::validate<< "},
                  {2, "Plausi ORLU: Check Vorsatz"},
                  {2, "Plausi ORLU: Transformiere KESUErklSteuerFall in DBEndsV"},
                  {2, "Plausi ORLU: Transformierung beendet"},
                  {1, "{{ Einstieg >>checkORLU::checkVorsatz<< "},
                  {1, "}} Ausstieg >>checkORLU::checkVorsatz<< result = 1"},
                  {2, "Plausi ORLU: Grundangaben wurden geprueft"},
                  {2, "Plausi ORLU: Pruefung auf formale Plausibilitaet"},
                  {1, "{{ Einstieg >>checkORLU::formalePlausipruefung<< "},
                  {1, "}} Ausstieg >>checkORLU::formalePlausipruefung<< "},
                  {2, "Plausi ORLU: Pruefung auf formale Plausibilitaet: Fehlerfrei beendet."},
                  {2, "Plausi Jahressteuern: Ende: \xC3\xBC" "bertr\xC3\xA4ge und Summen einf\xC3\xBCgen ORLU"},
                  {2, "Plausi ORLU: Start Pr\xC3\xBC" "fung ORLU"},
                  {2, "Plausi ORLU: Ende Pr\xC3\xBC" "fung ORLU"},
                  {2, "Plausi ORLU: Setzen von internen Werten"},
                  {2, "Plausi ORLU: Start: Steuernummern einf\xC3\xBCgen ORLU"},
                  {2, "Plausi ORLU: Ende: Steuernummern einf\xC3\xBCgen ORLU"},
                  {2, "Plausi ORLU: Plausibilitaetspruefung ORLU beendet  - Fehler koennen ausgewertet werden"},
                  {1, "CheckOrlu.validate erfolgreich"},
                  {1, "}} Ausstieg >>checkorlu::CheckOrluValidierungsService::validate<< "},
              }));
}

// After the failed header check the run goes straight to its exit line: no formal check, no
// transfers, no setting of internal values. This matches the empty written list of the same file
// in faelle().
TEST(ValidateCommand, LogOfAFailedHeaderCheckLevels1And2) {
    const Ausgabe ausgabe = validiere({"--json", "--log", "1,2", fallDatei("header-code-2-and-ja.json")});
    EXPECT_EQ(ausgabe.j["log"], logZeilen({
                                    {1, "{{ Einstieg >>checkorlu::CheckOrluValidierungsService::validate<< "},
                                    {2, "Plausi ORLU: Check Vorsatz"},
                                    {2, "Plausi ORLU: Transformiere KESUErklSteuerFall in DBEndsV"},
                                    {2, "Plausi ORLU: Transformierung beendet"},
                                    {1, "{{ Einstieg >>checkORLU::checkVorsatz<< "},
                                    {2, "Plausi Jahressteuern: Fehler im Vorsatz"},
                                    {1, "}} Ausstieg >>checkORLU::checkVorsatz<< result = 0"},
                                    {1, "}} Ausstieg >>checkorlu::CheckOrluValidierungsService::validate<< "},
                                }));
}

// The levels are a selection and not a threshold: asking for 4 leaves out levels 1 and 2, and the
// test above, asking for 1 and 2, does not see this message.
TEST(ValidateCommand, LevelFourAloneShowsTheFailedValidation) {
    const Ausgabe ausgabe = validiere({"--json", "--log", "4", fallDatei("header-code-2-and-ja.json")});
    EXPECT_EQ(ausgabe.j["log"], logZeilen({{4, "CheckOrlu.validate nicht erfolgreich"}}));
}

// Covers the form printed without --json, so the host is called directly and the output compared
// as a string.
TEST(ValidateCommand, TextOutputNamesResultAndFindings) {
    const orlutest::Programmergebnis ergebnis =
        orlutest::fuehreOrluHostAus({"validate", fallDatei("precheck-nosig-with-signature.json")});
    EXPECT_EQ(ergebnis.exitStatus, 1);
    // The whole output is compared, so spacing, line breaks and the order of the parts are fixed
    // too. Adjacent literals join without a separator: the finding is a single line, and the space
    // before text comes from the second literal.
    EXPECT_EQ(ergebnis.ausgabe,
              "result: 1\n"
              "findings: 1\n"
              "  addFeldlistenFehler rule 0 \"0\" error 10441 \"10441\" keys [\"6000021\"] qualifier 0 instance 0 row 0"
              " text \"Vorgang send-NoSig aber Feldkennung f\xC3\xBCr Signatur/Authentifizierung gesetzt\"\n"
              "written: 0\n"
              "ordnungsbegriff: null\n");
}

}  // namespace
