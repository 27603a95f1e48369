/*
 * Initialises the plug-in and shows what it registered. The whole answer is first built as one
 * ordered JSON object, extension by extension, and the text form is printed from that same object,
 * so the keys set while building and those read while printing must agree. What an extension
 * contributes depends on its dynamic type. For processing information the service is also created
 * through its factory and asked for its options.
 */
#include "RegistrationCommand.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "PluginSchnittstelle.h"
#include "Zeichensatz.h"
#include "kesu/kesuplugin/iface/IVerarbeitungsinformationsservice.h"

namespace orluhost {
namespace {

using nlohmann::ordered_json;
using namespace kesu::kesuplugin;

// These names are passed to the service and also serve as the keys of "options"; a name added here
// shows up in both output forms.
const char* const OPTIONEN[] = {"forceNoPreviewIfTransmitting", "transformNutzdaten", "forcePrintForSendNoSig",
                                "isBetaVersion"};

// The first matching type decides, so a type derived from another one in this list would have to
// be tested before it.
std::string artVon(const KESUErweiterung& e) {
    if (dynamic_cast<const KESUValidierungsServiceErweiterung*>(&e)) return "validation";
    if (dynamic_cast<const KESUVerarbeitungsinformationserweiterung*>(&e)) return "processingInformation";
    if (dynamic_cast<const KESUDruckvorlagenServiceErweiterung*>(&e)) return "printTemplates";
    if (dynamic_cast<const KESUFeldInfoDatenServiceErweiterung*>(&e)) return "fieldInformation";
    return "unknown";
}

// Maps each sub-type name to the list of its years. An extension that carries no such assignment
// gives an empty object, not null.
ordered_json zuordnungAlsJson(const KESUErweiterung& e) {
    ordered_json result = ordered_json::object();
    const auto* uavz = dynamic_cast<const KESUUaVzServiceErweiterung*>(&e);
    if (!uavz) return result;
    for (const auto& [unterfallart, zeitraeume] : uavz->getZuordnung()) {
        ordered_json jahre = ordered_json::array();
        for (const auto& z : zeitraeume) jahre.push_back(latin9ToUtf8(z.getText()));
        result[latin9ToUtf8(unterfallart.getName())] = jahre;
    }
    return result;
}

// Each call creates a service through the factory and deletes it on return, so the values are
// copied into the JSON before that.
ordered_json optionenAlsJson(const PluginBibliothek& bibliothek, const std::string& factory) {
    std::unique_ptr<iface::IService> service(holeExport<FactoryFn>(bibliothek, factory)());
    const auto* info = dynamic_cast<const iface::IVerarbeitungsinformationsservice*>(service.get());
    ordered_json result = ordered_json::object();
    for (const char* name : OPTIONEN) {
        std::string wert;
        // An option the service does not answer becomes null, which keeps it apart from one
        // answered with an empty text. If the factory gave another kind of service, each option is
        // null.
        result[name] = info && info->getVerarbeitungsinformation(name, wert) ? ordered_json(wert) : ordered_json();
    }
    return result;
}

ordered_json erweiterungAlsJson(const PluginBibliothek& bibliothek, const KESUErweiterung& e) {
    ordered_json j;
    j["kind"] = artVon(e);
    const auto* service = dynamic_cast<const KESUServiceErweiterung*>(&e);
    j["factory"] = service ? service->getServiceFactoryName() : std::string();
    ordered_json flags = ordered_json::object();
    // JSON object keys are strings, so the flag's enumeration value is written as its number: a
    // flag with value 3 gets the key "3".
    for (const auto& [flag, wert] : e.getFlags()) flags[std::to_string(static_cast<int>(flag))] = wert;
    j["flags"] = flags;
    // Stays an empty array for extensions other than validation, so readers find the key in each
    // entry.
    ordered_json vorbedingungen = ordered_json::array();
    if (const auto* v = dynamic_cast<const KESUValidierungsServiceErweiterung*>(&e)) {
        for (const auto& b : v->getVorbedingungen()) vorbedingungen.push_back(b.getWert());
    }
    j["preconditions"] = vorbedingungen;
    j["subTypes"] = zuordnungAlsJson(e);
    ordered_json faelle = ordered_json::array();
    if (const auto* v = dynamic_cast<const KESUVerarbeitungsinformationserweiterung*>(&e)) {
        for (const auto& f : v->getAnwendungsfaelle()) {
            faelle.push_back({{"procedure", latin9ToUtf8(f.verfahren)},
                              {"dataKind", latin9ToUtf8(f.datenart)},
                              {"subType", f.unterfallart.getCode()},
                              {"year", latin9ToUtf8(f.veranlagungszeitraum.getText())}});
        }
        // Set for this kind of extension only; the text printer therefore asks whether the key
        // exists before it reads it.
        j["options"] = optionenAlsJson(bibliothek, v->getServiceFactoryName());
    }
    j["useCases"] = faelle;
    return j;
}

// Expects the object exactly as zeigeRegistrierung builds it; a missing key or a value of another
// type breaks the reads below. Nested parts are printed as compact JSON.
void druckeAlsText(const ordered_json& j, std::ostream& out) {
    out << "result: " << (j["result"].get<bool>() ? "true" : "false") << "\n";
    out << "types: " << j["types"].dump() << "\n";
    out << "productVersion: " << j["productVersion"].get<std::string>() << "\n";
    out << "fileVersion: " << j["fileVersion"].get<std::string>() << "\n";
    int nummer = 1;
    for (const auto& e : j["extensions"]) {
        out << nummer++ << ". " << e["kind"].get<std::string>() << " (" << e["factory"].get<std::string>() << ")\n";
        out << "   flags: " << e["flags"].dump() << "  preconditions: " << e["preconditions"].dump() << "\n";
        out << "   subTypes: " << e["subTypes"].dump() << "\n";
        for (const auto& f : e["useCases"]) out << "   useCase: " << f.dump() << "\n";
        if (e.contains("options")) out << "   options: " << e["options"].dump() << "\n";
    }
}

}  // namespace

int zeigeRegistrierung(const PluginBibliothek& bibliothek, bool alsJson, std::ostream& out) {
    std::vector<int32_t> typen;
    // The types are asked for before initialisation, so this export has to work on a plug-in not
    // yet initialised. A missing export ends the command with an exception.
    holeExport<GetTypesFn>(bibliothek, "kesu_plugin_get_types")(typen);
    KesuPluginV1 plugin;
    // A false result does not stop the output: whatever was registered up to then is still shown,
    // "result" says false and the exit status is 1.
    const bool ergebnis = holeExport<InitializeFn>(bibliothek, "kesu_plugin_initialize")(plugin);

    ordered_json j;
    j["result"] = ergebnis;
    j["types"] = typen;
    j["productVersion"] = latin9ToUtf8(plugin.getProduktVersion());
    j["fileVersion"] = latin9ToUtf8(plugin.getFileVersion());
    ordered_json erweiterungen = ordered_json::array();
    for (const auto& e : plugin.getErweiterungen()) erweiterungen.push_back(erweiterungAlsJson(bibliothek, *e));
    j["extensions"] = erweiterungen;

    if (alsJson) {
        out << j.dump(2) << "\n";
    } else {
        druckeAlsText(j, out);
    }
    return ergebnis ? 0 : 1;
}

}  // namespace orluhost
