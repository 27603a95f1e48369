/*
 * Checks the extensions that the two registration functions put into a plugin: one call with
 * freely chosen values, and one call that registers the whole set. Each test fills a fresh
 * KesuPluginV1 and asserts the number of extensions before it indexes into the list. It then hands
 * each extension to a shared check, together with the code, year and factory name expected of it.
 */
#include "printtemplates/DruckvorlagenRegistrierung.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kesu/kesuplugin/Erweiterungen.h"
#include "kesu/kesuplugin/KesuPlugin.h"

namespace checkORLU {
namespace {

using kesu::kesuplugin::KESUDruckvorlagenServiceErweiterung;
using kesu::kesuplugin::KesuPluginV1;

struct Erwartet {
    int32_t code;
    int32_t jahr;
    std::string factoryName;
};

// One active extension with the one pair (code, year) and the factory name.
void pruefeErweiterung(const kesu::kesuplugin::KESUErweiterung& basis, const Erwartet& erwartet) {
    SCOPED_TRACE(erwartet.factoryName);
    // The list yields the base type, so the cast both proves the concrete type and opens the way
    // to its mapping. A failed ASSERT leaves only this function, and the calling test goes on.
    const auto* erweiterung = dynamic_cast<const KESUDruckvorlagenServiceErweiterung*>(&basis);
    ASSERT_NE(erweiterung, nullptr);
    EXPECT_EQ(erweiterung->getServiceFactoryName(), erwartet.factoryName);
    EXPECT_EQ(erweiterung->getFlags(), (std::map<kesu_erweiterung_flag_t, bool>{{KESU_ERWEITERUNG_FLAG_AKTIV, true}}));
    const auto& zuordnung = erweiterung->getZuordnung();
    // Asserted before begin() is dereferenced, which an empty mapping would not allow; the size
    // check before front() does the same for the periods.
    ASSERT_EQ(zuordnung.size(), 1u);
    EXPECT_EQ(zuordnung.begin()->first.getCode(), erwartet.code);
    ASSERT_EQ(zuordnung.begin()->second.size(), 1u);
    const auto& zeitraum = zuordnung.begin()->second.front();
    EXPECT_EQ(zeitraum.getJahr(), erwartet.jahr);
    EXPECT_EQ(zeitraum.getArt(), 0);
    EXPECT_FALSE(zeitraum.isUngueltig());
}

TEST(DruckvorlagenRegistrierung, OneStepRegistersWhatItIsGiven) {
    KesuPluginV1 plugin;
    // 78, 2011 and the made-up name do not occur in the full set below, so they can only come from
    // the arguments.
    registriereDruckvorlagenErweiterung(plugin, 78, 2011, "eine_fabrik");
    ASSERT_EQ(plugin.getErweiterungen().size(), 1u);
    pruefeErweiterung(*plugin.getErweiterungen()[0], {78, 2011, "eine_fabrik"});
}

TEST(DruckvorlagenRegistrierung, AllStepsRegisterOneExtensionPerYearInOrder) {
    KesuPluginV1 plugin;
    registriereDruckvorlagenErweiterungen(plugin);
    const std::vector<Erwartet> erwartet = {
        {77, 2008, "kesu_plugin_get_druckvorlagen_service_77_2008"},
        {77, 2009, "kesu_plugin_get_druckvorlagen_service_77_2009"},
        {77, 2010, "kesu_plugin_get_druckvorlagen_service_77_2010"},
    };
    // Unequal sizes must stop the test here, as the loop reads both lists by the same index.
    ASSERT_EQ(plugin.getErweiterungen().size(), erwartet.size());
    for (size_t i = 0; i < erwartet.size(); ++i) pruefeErweiterung(*plugin.getErweiterungen()[i], erwartet[i]);
}

}  // namespace
}  // namespace checkORLU
