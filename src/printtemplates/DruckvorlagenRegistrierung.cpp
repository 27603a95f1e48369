/*
 * Announces one extension per listed year to the plug-in, each tied to the name of the factory
 * export that serves it. The outer function derives the name from the year, and the inner one
 * fills the extension before adding it.
 */
#include "printtemplates/DruckvorlagenRegistrierung.h"

#include "base/Conversions.h"
#include "kesu/kesuplugin/Erweiterungen.h"

namespace checkORLU {

using kesu::kesuplugin::KESUDruckvorlagenServiceErweiterung;
using kesu::kesuplugin::Unterfallart;
using kesu::kesuplugin::Veranlagungszeitraum;

namespace {

constexpr int32_t kUnterfallArtCode = 77;
// One template, and so one factory export, per year.
constexpr int32_t kDruckvorlagenJahre[] = {2008, 2009, 2010};
// The year is appended to this, so 2009 gives kesu_plugin_get_druckvorlagen_service_77_2009. The
// result must match an export's name exactly, and its 77 has to agree with kUnterfallArtCode.
const char* const kFactoryNamePrefix = "kesu_plugin_get_druckvorlagen_service_77_";

}  // namespace

void registriereDruckvorlagenErweiterungen(kesu::kesuplugin::KesuPluginV1& plugin) {
    for (const int32_t jahr : kDruckvorlagenJahre) {
        registriereDruckvorlagenErweiterung(plugin, kUnterfallArtCode, jahr,
                                            kFactoryNamePrefix + kesu::util::intToString(jahr));
    }
}

void registriereDruckvorlagenErweiterung(kesu::kesuplugin::KesuPluginV1& plugin, int32_t code, int32_t jahr,
                                         const std::string& factoryName) {
    KESUDruckvorlagenServiceErweiterung erweiterung;
    erweiterung.addUnterstuetzteUnterfallArt(Unterfallart(code), Veranlagungszeitraum(jahr, "YYYY"));
    erweiterung.setzeFlag(KESU_ERWEITERUNG_FLAG_AKTIV, true);
    erweiterung.setServiceFactoryName(factoryName);
    plugin.addErweiterung(erweiterung);
}

}  // namespace checkORLU
