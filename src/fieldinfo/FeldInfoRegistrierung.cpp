/*
 * Collects the years for each supported sub-type from the form table and hands them to the host in
 * one extension, together with the name of the service factory.
 */
#include "fieldinfo/FeldInfoRegistrierung.h"

#include <algorithm>
#include <vector>

#include "fieldinfo/FormularTabelle.h"
#include "kesu/kesuplugin/Erweiterungen.h"

namespace checkORLU {

using kesu::kesuplugin::KESUFeldInfoDatenServiceErweiterung;
using kesu::kesuplugin::UfaVzZuordnung;
using kesu::kesuplugin::Unterfallart;
using kesu::kesuplugin::Veranlagungszeitraum;

bool registriereFeldInfoErweiterung(kesu::kesuplugin::KesuPluginV1& plugin) {
    UfaVzZuordnung zuordnung;
    const FormularTabelle tabelle;
    for (const Unterfallart& unterfallart : tabelle.getSupportedUnterfallArten()) {
        // The table lists a year once per form; the host wants each year once.
        std::vector<Veranlagungszeitraum> zeitraeume = tabelle.getSupportedVeranlagungszeitraeume(unterfallart);
        // std::unique drops only neighbouring repeats, so equal years must arrive side by side:
        // 2010, 2010, 2011 becomes 2010, 2011, but 2010, 2011, 2010 would stay as it is.
        zeitraeume.erase(std::unique(zeitraeume.begin(), zeitraeume.end()), zeitraeume.end());
        zuordnung.emplace(unterfallart, zeitraeume);
    }
    KESUFeldInfoDatenServiceErweiterung erweiterung(zuordnung);
    // Must match the name of the exported function in FeldInfoExports.cpp; as plain text it is not
    // checked by the compiler.
    erweiterung.setServiceFactoryName("PLUGIN_NAMESPACE_get_feldinfo_service_instance");
    plugin.addErweiterung(erweiterung);
    return true;
}

}  // namespace checkORLU
