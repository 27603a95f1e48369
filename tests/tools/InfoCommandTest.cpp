// orlu-host info: the forms of a year and the form of a field, as the
// field-information service of the loaded plug-in answers them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/HostProgramm.h"

namespace {

using nlohmann::json;

// Runs the host program's info command and compares what it prints: JSON after parsing, plain text
// as a whole, and for bad calls exit status 2 with a message. The tests share no state, and each
// expectation stands beside its arguments. This array is the forms list of every JSON case from
// 2008 to 2010; arrays compare in order, so ESt1A has to come first.
const json kFormulare = json::parse(R"([{"name": "ESt1A", "sortId": 77001}, {"name": "ORLU", "sortId": 77002}])");

TEST(InfoCommand, Json) {
    struct Fall {
        const char* name;
        std::vector<std::string> argumente;
        json erwartet;
    };
    // A call without a key and a key unknown to the year both expect exit status 0 with a null
    // field, as for 6000027 in 2008. The nested braces become JSON objects because each inner list
    // is a pair that starts with a string.
    const std::vector<Fall> faelle = {
        {"no key", {"info", "2009", "--json"}, {{"year", "2009"}, {"forms", kFormulare}, {"field", nullptr}}},
        {"a key of the ORLU form", {"info", "2009", "6000302", "--json"},
         {{"year", "2009"}, {"forms", kFormulare},
          {"field", {{"key", "6000302"}, {"form", "ORLU"}, {"sortId", 77002}, {"formatLetter", "T"}}}}},
        {"a key of the main form, option first", {"info", "--json", "2010", "0100076"},
         {{"year", "2010"}, {"forms", kFormulare},
          {"field", {{"key", "0100076"}, {"form", "ESt1A"}, {"sortId", 77001}, {"formatLetter", "Y"}}}}},
        {"an amount without sign", {"info", "2010", "6000701", "--json"},
         {{"year", "2010"}, {"forms", kFormulare},
          {"field", {{"key", "6000701"}, {"form", "ORLU"}, {"sortId", 77002}, {"formatLetter", "%"}}}}},
        {"a key the year does not have", {"info", "2008", "6000027", "--json"},
         {{"year", "2008"}, {"forms", kFormulare}, {"field", nullptr}}},
    };
    for (const Fall& fall : faelle) {
        const auto ergebnis = orlutest::fuehreOrluHostAus(fall.argumente);
        // A wrong status ends the whole test, not just this case, because json::parse would throw
        // on output that is not JSON.
        ASSERT_EQ(ergebnis.exitStatus, 0) << fall.name << ": " << ergebnis.ausgabe;
        EXPECT_EQ(json::parse(ergebnis.ausgabe), fall.erwartet) << fall.name;
    }
}

TEST(InfoCommand, TextNamesTheFormsAndTheFieldsMetadata) {
    const auto ergebnis = orlutest::fuehreOrluHostAus({"info", "2008", "6000013"});
    ASSERT_EQ(ergebnis.exitStatus, 0) << ergebnis.ausgabe;
    // The output is compared whole, so line order, indentation and the final newline all count.
    EXPECT_EQ(ergebnis.ausgabe,
              "year 2008\nforms: ESt1A (77001) ORLU (77002)\nfield 6000013: form ORLU (77002)\n"
              "  format letter: U\n  Sachbereich: 15\n  Kennzahl: 105\n  leading zeros kept: no\n"
              "  maximum length: 1\n  maximum rows: 1\n  insertion code: 0\n");
    EXPECT_EQ(orlutest::fuehreOrluHostAus({"info", "2010", "6099999"}).ausgabe,
              "year 2010\nforms: ESt1A (77001) ORLU (77002)\nfield 6099999: no form in 2010\n");
}

TEST(InfoCommand, BadCallsAndUnsupportedYears) {
    struct Fall {
        const char* name;
        std::vector<std::string> argumente;
        std::string meldung;
    };
    // An unsupported year is named in the message, with --json too, while the malformed calls
    // share one text.
    const std::vector<Fall> faelle = {
        {"year before the supported ones", {"info", "2007"}, "year 2007 is not supported"},
        {"year after them, as JSON", {"info", "2011", "6000013", "--json"}, "year 2011 is not supported"},
        {"no year", {"info"}, "four-digit YEAR"},
        {"year not a number", {"info", "20x9"}, "four-digit YEAR"},
        {"unknown option", {"info", "2009", "--xml"}, "four-digit YEAR"},
        {"too many arguments", {"info", "2009", "6000013", "6000017"}, "four-digit YEAR"},
    };
    for (const Fall& fall : faelle) {
        // Passing true adds standard error to ausgabe, so the search below sees both streams.
        const auto ergebnis = orlutest::fuehreOrluHostAus(fall.argumente, true);
        EXPECT_EQ(ergebnis.exitStatus, 2) << fall.name;
        EXPECT_NE(ergebnis.ausgabe.find(fall.meldung), std::string::npos) << fall.name << ": " << ergebnis.ausgabe;
    }
}

}  // namespace
