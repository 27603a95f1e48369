// The registration as the host sees it: through the built library's exports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kesu/kesuplugin/KesuPlugin.h"
#include "support/AufzeichnenderLogger.h"
#include "support/GeladenesPlugin.h"

namespace {

using namespace kesu::kesuplugin;
using InitializeFn = bool (*)(KesuPluginV1&);
using GetTypesFn = void (*)(std::vector<int32_t>&);

// Collects the year texts of one extension. The reference cast throws std::bad_cast if the
// extension has no such assignment. Exactly one entry, with code 77, is expected, so the returned
// years belong to that code alone.
std::vector<std::string> jahreVon(const KESUErweiterung& e) {
    std::vector<std::string> jahre;
    const auto& uavz = dynamic_cast<const KESUUaVzServiceErweiterung&>(e);
    EXPECT_EQ(uavz.getZuordnung().size(), 1u);
    for (const auto& [ufa, zeitraeume] : uavz.getZuordnung()) {
        EXPECT_EQ(ufa.getCode(), 77);
        for (const auto& z : zeitraeume) jahre.push_back(z.getText());
    }
    return jahre;
}

// Runs the library's initialize export on a fresh plugin object before each test, so the tests
// only read what was registered. A failed ASSERT in SetUp makes GoogleTest skip the test body.
class RegistrierungTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto init = orlutest::pluginExport<InitializeFn>("kesu_plugin_initialize");
        ASSERT_NE(init, nullptr);
        ergebnis = init(plugin);
    }
    // The index is the position in registration order. at() throws when fewer extensions were
    // registered, so a missing one fails the test instead of reading past the end.
    const KESUErweiterung& erweiterung(std::size_t i) const { return *plugin.getErweiterungen().at(i); }

    KesuPluginV1 plugin;
    bool ergebnis = false;
};

TEST_F(RegistrierungTest, SetsVersionsAndSucceeds) {
    EXPECT_TRUE(ergebnis);
    EXPECT_EQ(plugin.getProduktVersion(), "29, 5, 2, 0");
    EXPECT_EQ(plugin.getFileVersion(), "2019, 4, 14, 0");
}

// The order is part of the contract: the other tests of this fixture address the extensions by
// these same positions, 0 for validation up to 5 for field information.
TEST_F(RegistrierungTest, RegistersSixExtensionsInHostOrder) {
    struct Erwartet {
        const char* factory;
        bool flag0;
    };
    const Erwartet erwartet[] = {
        {"kesu_plugin_get_check_service", false},
        {"kesu_plugin_get_verarbeitungsinformationsservice", true},
        {"kesu_plugin_get_druckvorlagen_service_77_2008", true},
        {"kesu_plugin_get_druckvorlagen_service_77_2009", true},
        {"kesu_plugin_get_druckvorlagen_service_77_2010", true},
        {"PLUGIN_NAMESPACE_get_feldinfo_service_instance", false},
    };
    // Has to be fatal, because the loop and the casts below index six entries.
    ASSERT_EQ(plugin.getErweiterungen().size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(erwartet[i].factory);
        const auto& e = dynamic_cast<const KESUServiceErweiterung&>(erweiterung(i));
        EXPECT_EQ(e.getServiceFactoryName(), erwartet[i].factory);
        const auto flag = e.getFlags().find(KESU_ERWEITERUNG_FLAG_AKTIV);
        // A missing flag counts as false here. The size check that follows then rules out an entry
        // stored explicitly as false, as well as additional flags: the map holds one entry or
        // none.
        EXPECT_EQ(flag != e.getFlags().end() && flag->second, erwartet[i].flag0);
        EXPECT_EQ(e.getFlags().size(), erwartet[i].flag0 ? 1u : 0u);
    }
    // The pointer casts give null for a wrong kind, so a misplaced extension is reported as a
    // failed expectation and the remaining positions are still checked.
    EXPECT_NE(dynamic_cast<const KESUValidierungsServiceErweiterung*>(&erweiterung(0)), nullptr);
    EXPECT_NE(dynamic_cast<const KESUVerarbeitungsinformationserweiterung*>(&erweiterung(1)), nullptr);
    for (std::size_t i = 2; i < 5; ++i) {
        EXPECT_NE(dynamic_cast<const KESUDruckvorlagenServiceErweiterung*>(&erweiterung(i)), nullptr);
    }
    EXPECT_NE(dynamic_cast<const KESUFeldInfoDatenServiceErweiterung*>(&erweiterung(5)), nullptr);
}

TEST_F(RegistrierungTest, ValidationCarriesPreconditionsAndYears) {
    const auto& v = dynamic_cast<const KESUValidierungsServiceErweiterung&>(erweiterung(0));
    // Fatal, since both elements are read next. Their order counts: the value 1 comes before the
    // value 0.
    ASSERT_EQ(v.getVorbedingungen().size(), 2u);
    EXPECT_EQ(v.getVorbedingungen()[0].getWert(), 1);
    EXPECT_EQ(v.getVorbedingungen()[1].getWert(), 0);
    EXPECT_EQ(jahreVon(v), (std::vector<std::string>{"2008", "2009", "2010"}));
}

TEST_F(RegistrierungTest, ProcessingInformationHasOneUseCasePerYear) {
    const auto& v = dynamic_cast<const KESUVerarbeitungsinformationserweiterung&>(erweiterung(1));
    const char* const jahre[] = {"2008", "2009", "2010"};
    ASSERT_EQ(v.getAnwendungsfaelle().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& fall = v.getAnwendungsfaelle()[i];
        EXPECT_EQ(fall.verfahren, "VaskorErklaerung");
        EXPECT_EQ(fall.datenart, "ORLU");
        EXPECT_EQ(fall.unterfallart.getCode(), 77);
        EXPECT_EQ(fall.veranlagungszeitraum.getText(), jahre[i]);
        // The year is held as text and as a number, and the two must agree: for i = 2 the text is
        // "2010" and the number is 2008 + 2.
        EXPECT_EQ(fall.veranlagungszeitraum.getJahr(), 2008 + static_cast<int>(i));
    }
}

TEST_F(RegistrierungTest, PrintTemplatesAndFieldInformationNameTheirYears) {
    EXPECT_EQ(jahreVon(erweiterung(2)), std::vector<std::string>{"2008"});
    EXPECT_EQ(jahreVon(erweiterung(3)), std::vector<std::string>{"2009"});
    EXPECT_EQ(jahreVon(erweiterung(4)), std::vector<std::string>{"2010"});
    EXPECT_EQ(jahreVon(erweiterung(5)), (std::vector<std::string>{"2008", "2009", "2010"}));
}

TEST(Typen, AppendsPluginTypeOne) {
    auto getTypes = orlutest::pluginExport<GetTypesFn>("kesu_plugin_get_types");
    ASSERT_NE(getTypes, nullptr);
    const struct {
        const char* name;
        std::vector<int32_t> vorher;
        std::vector<int32_t> nachher;
    } faelle[] = {{"empty list", {}, {1}}, {"list with another type", {5}, {5, 1}}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The export changes the list in place, so it gets a copy of the constant table row.
        // Existing entries must survive in front: {5} becomes {5, 1}.
        std::vector<int32_t> typen = fall.vorher;
        getTypes(typen);
        EXPECT_EQ(typen, fall.nachher);
    }
}

TEST(Typen, TracesEntryAndExitOnly) {
    // In place before the export is called, since the entry line is the first thing to be
    // recorded. It takes level 1 only, so the count of two covers trace lines.
    orlutest::AufzeichnenderLogger logger({1});
    std::vector<int32_t> typen;
    orlutest::pluginExport<GetTypesFn>("kesu_plugin_get_types")(typen);
    ASSERT_EQ(logger.zeilen().size(), 2u);
    EXPECT_EQ(logger.zeilen()[0].text, "{{ Einstieg >>kesu_plugin_get_types<< ");
    EXPECT_EQ(logger.zeilen()[1].text, "}} Ausstieg >>kesu_plugin_get_types<< ");
    EXPECT_EQ(logger.zeilen()[0].level, KESU_LOG_TRACE);
}

}  // namespace
