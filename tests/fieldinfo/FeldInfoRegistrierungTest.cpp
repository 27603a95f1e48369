/*
 * Checks what registriereFeldInfoErweiterung leaves behind in a KesuPluginV1. One test opens the
 * single stored extension and reads its factory name, flags and mapping from sub-type to periods.
 * The other registers twice on the same plugin and expects two entries, so a repeated call is not
 * swallowed.
 */
#include "fieldinfo/FeldInfoRegistrierung.h"

#include <vector>

#include <gtest/gtest.h>

#include "kesu/kesuplugin/Erweiterungen.h"
#include "kesu/kesuplugin/KesuPlugin.h"

namespace checkORLU {
namespace {

using kesu::kesuplugin::KESUFeldInfoDatenServiceErweiterung;
using kesu::kesuplugin::KesuPluginV1;
using kesu::kesuplugin::Veranlagungszeitraum;

TEST(FeldInfoRegistrierung, RegistersOneExtensionWithEachYearOnce) {
    KesuPluginV1 plugin;
    EXPECT_TRUE(registriereFeldInfoErweiterung(plugin));

    ASSERT_EQ(plugin.getErweiterungen().size(), 1u);
    // The list holds a base type, so the cast proves the concrete kind and opens the way to the
    // mapping. The ASSERT below ends the test before a null result is used.
    const auto* erweiterung =
        dynamic_cast<const KESUFeldInfoDatenServiceErweiterung*>(plugin.getErweiterungen()[0].get());
    ASSERT_NE(erweiterung, nullptr);
    EXPECT_EQ(erweiterung->getServiceFactoryName(), "PLUGIN_NAMESPACE_get_feldinfo_service_instance");
    EXPECT_TRUE(erweiterung->getFlags().empty());

    const auto& zuordnung = erweiterung->getZuordnung();
    ASSERT_EQ(zuordnung.size(), 1u);
    EXPECT_EQ(zuordnung.begin()->first.getCode(), 77);
    std::vector<int32_t> jahre;
    for (const Veranlagungszeitraum& zeitraum : zuordnung.begin()->second) {
        EXPECT_FALSE(zeitraum.isUngueltig());
        EXPECT_EQ(zeitraum.getArt(), 0);
        jahre.push_back(zeitraum.getJahr());
    }
    // Comparing the whole list also fixes the order and rejects repeats such as 2008, 2008.
    EXPECT_EQ(jahre, (std::vector<int32_t>{2008, 2009, 2010}));
}

TEST(FeldInfoRegistrierung, EachCallAddsAnotherExtension) {
    KesuPluginV1 plugin;
    registriereFeldInfoErweiterung(plugin);
    registriereFeldInfoErweiterung(plugin);
    EXPECT_EQ(plugin.getErweiterungen().size(), 2u);
}

}  // namespace
}  // namespace checkORLU
