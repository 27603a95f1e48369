/*
 * Tells the host what the plug-in offers: its version texts, the check service, the
 * processing-information service, the print templates and the field information. registriereAlles
 * drives the steps and builds the period list once, so both services cover the same years. The
 * services are announced by the names of their exported factory functions, not by pointers.
 */
#include "frame/Registrierung.h"

#include "fieldinfo/FeldInfoRegistrierung.h"
#include "fieldinfo/Versionen.h"
#include "printtemplates/DruckvorlagenRegistrierung.h"

namespace checkorlu {

using kesu::kesuplugin::Unterfallart;
using kesu::kesuplugin::Veranlagungszeitraum;

// The texts that the version exports hand out.
const char* const PRODUKT_VERSION = checkORLU::PRODUKT_VERSION_MIT_MARKE + checkORLU::VERSIONS_MARKEN_LAENGE;
// Points into the marked array just behind the marker, so "\xA7KESUVERSIONFILE=2019, 4, 14, 0" is
// handed out as "2019, 4, 14, 0". Nothing is copied, and the marker stays in the library.
const char* const FILE_VERSION = checkORLU::DATEI_VERSION_MIT_MARKE + checkORLU::VERSIONS_MARKEN_LAENGE;

namespace {
const int32_t UNTERFALLART_ORLU = 77;
// Adding a year here extends both service registrations, since both take their periods from this
// array.
const int32_t JAHRE[] = {2008, 2009, 2010};
}  // namespace

std::vector<Veranlagungszeitraum> unterstuetzteZeitraeume() {
    std::vector<Veranlagungszeitraum> zeitraeume;
    // The format has as many places as the year has digits, so 2008 is read as it stands and needs
    // no added century.
    for (const int32_t jahr : JAHRE) zeitraeume.emplace_back(jahr, "YYYY");
    return zeitraeume;
}

void registriereValidierungsService(kesu::kesuplugin::KesuPluginV1& plugin,
                                    const kesu::kesuplugin::UfaVzZuordnung& zuordnung) {
    kesu::kesuplugin::KESUValidierungsServiceErweiterung erweiterung(zuordnung);
    // Must match the exported function's name letter by letter; the compiler cannot check this
    // text, so renaming the export means changing it here too.
    erweiterung.setServiceFactoryName("kesu_plugin_get_check_service");
    erweiterung.addVorbedingung(kesu::kesuplugin::Bedingung(1));
    erweiterung.addVorbedingung(kesu::kesuplugin::Bedingung(0));
    plugin.addErweiterung(erweiterung);
}

void registriereVerarbeitungsinformationsservice(kesu::kesuplugin::KesuPluginV1& plugin,
                                                 const std::vector<Veranlagungszeitraum>& zeitraeume) {
    kesu::kesuplugin::KESUVerarbeitungsinformationserweiterung erweiterung;
    erweiterung.setzeFlag(KESU_ERWEITERUNG_FLAG_AKTIV, true);
    erweiterung.setServiceFactoryName("kesu_plugin_get_verarbeitungsinformationsservice");
    for (const auto& zeitraum : zeitraeume) {
        // One use case per period, all with the same two texts and sub-type 77; an empty period
        // list would register the extension without any.
        erweiterung.fuegeAnwendungsfallHinzu("VaskorErklaerung", "ORLU", Unterfallart(UNTERFALLART_ORLU), zeitraum);
    }
    plugin.addErweiterung(erweiterung);
}

bool registriereAlles(kesu::kesuplugin::KesuPluginV1& plugin) {
    plugin.setProduktVersion(PRODUKT_VERSION);
    plugin.setFileVersion(FILE_VERSION);
    const std::vector<Veranlagungszeitraum> zeitraeume = unterstuetzteZeitraeume();
    kesu::kesuplugin::UfaVzZuordnung zuordnung;
    // Maps the single sub-type to all its periods, so the check service needs just one extension.
    zuordnung.emplace(Unterfallart(UNTERFALLART_ORLU), zeitraeume);
    registriereValidierungsService(plugin, zuordnung);
    registriereVerarbeitungsinformationsservice(plugin, zeitraeume);
    checkORLU::registriereDruckvorlagenErweiterungen(plugin);
    // Only this last step decides the returned value; the two service steps return nothing and can
    // report trouble only by an exception.
    return checkORLU::registriereFeldInfoErweiterung(plugin);
}

}  // namespace checkorlu
