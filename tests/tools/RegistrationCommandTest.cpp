// orlu-host registration: what the host stand-in prints after initialising the plug-in.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/HostProgramm.h"

namespace {

using nlohmann::json;

// Runs the registration command and checks its report. The JSON form must exit with 0, and its
// members are then compared one by one with fixed values, the extension list as a whole; an
// unknown option must end with status 2. Each test starts its own run and shares nothing with the
// other.
TEST(RegistrationCommand, JsonShowsTheSixExtensions) {
    const auto ergebnis = orlutest::fuehreOrluHostAus({"registration", "--json"});
    ASSERT_EQ(ergebnis.exitStatus, 0) << ergebnis.ausgabe;
    const json j = json::parse(ergebnis.ausgabe);
    EXPECT_EQ(j["result"], true);
    // json::array makes plain that a list with one element is meant, not the bare number 1.
    EXPECT_EQ(j["types"], json::array({1}));
    EXPECT_EQ(j["productVersion"], "29, 5, 2, 0");
    EXPECT_EQ(j["fileVersion"], "2019, 4, 14, 0");
    const json jahre = json::array({"2008", "2009", "2010"});
    // The array compares in order, while members inside an object may come in any order. Three of
    // the six entries are printTemplates, one for each year with its own factory. 77 is text where
    // it is a member name but a number in useCases, and the options are the texts "true" and
    // "false", which would not equal JSON booleans.
    const json erwartet = json::parse(R"([
      {"kind": "validation", "factory": "kesu_plugin_get_check_service", "flags": {},
       "preconditions": [1, 0], "subTypes": {"77": ["2008", "2009", "2010"]}, "useCases": []},
      {"kind": "processingInformation", "factory": "kesu_plugin_get_verarbeitungsinformationsservice",
       "flags": {"0": true}, "preconditions": [], "subTypes": {},
       "useCases": [
         {"procedure": "VaskorErklaerung", "dataKind": "ORLU", "subType": 77, "year": "2008"},
         {"procedure": "VaskorErklaerung", "dataKind": "ORLU", "subType": 77, "year": "2009"},
         {"procedure": "VaskorErklaerung", "dataKind": "ORLU", "subType": 77, "year": "2010"}],
       "options": {"forceNoPreviewIfTransmitting": "true", "transformNutzdaten": "true",
                   "forcePrintForSendNoSig": "true", "isBetaVersion": "false"}},
      {"kind": "printTemplates", "factory": "kesu_plugin_get_druckvorlagen_service_77_2008", "flags": {"0": true},
       "preconditions": [], "subTypes": {"77": ["2008"]}, "useCases": []},
      {"kind": "printTemplates", "factory": "kesu_plugin_get_druckvorlagen_service_77_2009", "flags": {"0": true},
       "preconditions": [], "subTypes": {"77": ["2009"]}, "useCases": []},
      {"kind": "printTemplates", "factory": "kesu_plugin_get_druckvorlagen_service_77_2010", "flags": {"0": true},
       "preconditions": [], "subTypes": {"77": ["2010"]}, "useCases": []},
      {"kind": "fieldInformation", "factory": "PLUGIN_NAMESPACE_get_feldinfo_service_instance", "flags": {},
       "preconditions": [], "subTypes": {"77": ["2008", "2009", "2010"]}, "useCases": []}
    ])");
    EXPECT_EQ(j["extensions"], erwartet);
}

TEST(RegistrationCommand, UnknownOptionIsAUsageError) {
    EXPECT_EQ(orlutest::fuehreOrluHostAus({"registration", "--xml"}).exitStatus, 2);
}

}  // namespace
