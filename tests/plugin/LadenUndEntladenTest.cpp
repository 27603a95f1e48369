// The built plug-in loaded and unloaded as a whole. This program never keeps
// the library loaded, so every unload here is real: the unload hook runs, and
// under the sanitizers a service left behind at unload shows as a leak.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "kesu/kesuplugin/PluginBibliothek.h"
#include "kesu/kesuplugin/iface/IService.h"
#include "support/AufzeichnenderLogger.h"
#include "support/GeladenesPlugin.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace {

using kesu::kesuplugin::PluginBibliothek;
using kesu::kesuplugin::iface::IService;
using FactoryFn = IService* (*)();

bool pluginIstGeladen() {
#if defined(_WIN32)
    return GetModuleHandleA(ORLU_PLUGIN_FILE) != nullptr;
#else
    const std::string endung = "/" ORLU_PLUGIN_FILE;
    std::ifstream maps("/proc/self/maps");
    std::string zeile;
    while (std::getline(maps, zeile)) {
        if (zeile.size() >= endung.size() && zeile.compare(zeile.size() - endung.size(), endung.size(), endung) == 0) {
            return true;
        }
    }
    return false;
#endif
}

TEST(LadenUndEntladen, TheLastHandleReallyUnloadsTheLibrary) {
    {
        PluginBibliothek bibliothek(orlutest::pluginPfad());
        EXPECT_TRUE(pluginIstGeladen());
    }
    EXPECT_FALSE(pluginIstGeladen());
}

TEST(LadenUndEntladen, EachLoadHasItsOwnCheckServiceUntilUnload) {
    for (int ladung = 0; ladung < 3; ++ladung) {
        PluginBibliothek bibliothek(orlutest::pluginPfad());
        const auto fabrik = bibliothek.exportAls<FactoryFn>("kesu_plugin_get_check_service");
        ASSERT_NE(fabrik, nullptr);
        IService* service = fabrik();
        ASSERT_NE(service, nullptr);
        EXPECT_TRUE(service->isValid()) << "load " << ladung;
        EXPECT_EQ(fabrik(), service) << "load " << ladung;
    }
    EXPECT_FALSE(pluginIstGeladen());
}

// The field-information service is built once per load, with its tables;
// the unload deletes it (under the sanitizers a service left behind leaks).
TEST(LadenUndEntladen, EachLoadBuildsTheFieldInformationServiceOnce) {
    for (int ladung = 0; ladung < 2; ++ladung) {
        orlutest::AufzeichnenderLogger logger({1});
        PluginBibliothek bibliothek(orlutest::pluginPfad());
        const auto fabrik = bibliothek.exportAls<FactoryFn>("PLUGIN_NAMESPACE_get_feldinfo_service_instance");
        ASSERT_NE(fabrik, nullptr);
        IService* service = fabrik();
        EXPECT_EQ(fabrik(), service) << "load " << ladung;
        EXPECT_TRUE(service->isValid()) << "load " << ladung;
        const auto& zeilen = logger.zeilen();
        for (const char* tabelle : {"checkORLU::FeldTabelle::FeldTabelle", "checkORLU::FormularTabelle::FormularTabelle"}) {
            const std::string einstieg = std::string("{{ Einstieg >>") + tabelle + "<< ";
            EXPECT_EQ(std::count_if(zeilen.begin(), zeilen.end(), [&](const auto& z) { return z.text == einstieg; }), 1)
                << tabelle << ", load " << ladung;
        }
        const std::string kennzahl = "{{ Einstieg >>checkORLU::KennzahlTabelle::KennzahlTabelle<< ";
        EXPECT_EQ(std::count_if(zeilen.begin(), zeilen.end(), [&](const auto& z) { return z.text == kennzahl; }), 2)
            << "the service and its base hold one Kennzahl table each, load " << ladung;
    }
    EXPECT_FALSE(pluginIstGeladen());
}

}  // namespace
