/*
 * Runs the plug-in's validation on one case file and reports everything the run left behind.
 * Options and case are read first, and errors there end with status 2 before the plug-in is
 * touched. Then the service is found through the plug-in's registration and run with a collector
 * for findings and a recording logger. The result, the findings, the values written into the case
 * and the log go into one JSON object, which is printed as it is or turned into text. The case and
 * the collector are filled by the run, so the report must be built after it.
 */
#include "ValidateCommand.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "FallDatei.h"
#include "PluginSchnittstelle.h"
#include "Zeichensatz.h"
#include "kesu/data/FehlerSammler.h"
#include "kesu/kesuplugin/iface/IValidierungsService.h"
#include "kesu/tools/LoggerImEinsatz.h"
#include "kesu/tools/RecordingLogger.h"

namespace orluhost {
namespace {

using nlohmann::ordered_json;
using namespace kesu::kesuplugin;

// Marks a wrong command line; validiere catches it together with the errors of reading the case
// file and answers both with status 2.
class AufrufFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Optionen {
    bool json = false;
    // Empty without --log; the recording logger is then given no levels.
    std::set<int> levels;
    std::string datei;
};

// "1,2": the levels 1 to 4, separated by commas.
std::set<int> leseLevels(const std::string& text) {
    std::set<int> levels;
    std::size_t anfang = 0;
    // The comparison is <= so that an empty last part is seen too. For "1,2" the parts start at 0
    // and 2, and anfang then becomes 4, past the size 3. For "1," the second part starts at 2, is
    // empty and is rejected, as is an empty text. Repeated levels collapse in the set.
    while (anfang <= text.size()) {
        const std::size_t ende = std::min(text.find(',', anfang), text.size());
        const std::string teil = text.substr(anfang, ende - anfang);
        if (teil.size() != 1 || teil[0] < '1' || teil[0] > '4') {
            throw AufrufFehler("--log expects levels 1 to 4 separated by commas, not \"" + text + "\"");
        }
        levels.insert(teil[0] - '0');
        anfang = ende + 1;
    }
    return levels;
}

Optionen leseOptionen(const std::vector<std::string>& argumente) {
    Optionen optionen;
    for (std::size_t i = 1; i < argumente.size(); ++i) {
        const std::string& argument = argumente[i];
        if (argument == "--json") {
            optionen.json = true;
        } else if (argument == "--log") {
            // Takes the next argument whatever it looks like, so "--log --json" fails in
            // leseLevels instead of switching JSON on. A second --log replaces the levels of the
            // first.
            if (++i == argumente.size()) throw AufrufFehler("--log needs its levels");
            optionen.levels = leseLevels(argumente[i]);
        } else if (argument.rfind("--", 0) == 0) {
            throw AufrufFehler("unknown option " + argument);
        } else if (!optionen.datei.empty()) {
            throw AufrufFehler("only one case file, not also " + argument);
        } else {
            optionen.datei = argument;
        }
    }
    if (optionen.datei.empty()) throw AufrufFehler("validate needs a case file");
    return optionen;
}

// The validation service behind the factory that the plug-in registered; it stays the plug-in's.
iface::IValidierungsService& holeValidierungsService(const PluginBibliothek& bibliothek) {
    // Serves only to find the factory's name and ends with this function; the returned reference
    // is to the service, not to anything in this object.
    KesuPluginV1 plugin;
    if (!holeExport<InitializeFn>(bibliothek, "kesu_plugin_initialize")(plugin)) {
        throw std::runtime_error("the plug-in failed to initialise");
    }
    for (const auto& erweiterung : plugin.getErweiterungen()) {
        const auto* validierung = dynamic_cast<const KESUValidierungsServiceErweiterung*>(erweiterung.get());
        // Extensions of other kinds are passed over; the first validation extension decides, and
        // later ones are not looked at.
        if (validierung == nullptr) continue;
        iface::IService* service = holeExport<FactoryFn>(bibliothek, validierung->getServiceFactoryName())();
        auto* validierungsService = dynamic_cast<iface::IValidierungsService*>(service);
        if (validierungsService == nullptr) {
            throw std::runtime_error("the validation factory gave no validation service");
        }
        return *validierungsService;
    }
    throw std::runtime_error("the plug-in registered no validation service");
}

struct Lauf {
    // Empty exactly when validate threw; ausnahme then holds the text.
    std::optional<int> ergebnis;
    std::string ausnahme;
    std::vector<kesu::tools::LogZeile> log;
};

// Turns an exception from the plug-in into part of the outcome, so that the findings and log lines
// gathered before it can still be reported.
Lauf fuehreAus(iface::IValidierungsService& service, Fall& fall, kesu::data::FehlerSammler& sammler,
               const std::set<int>& levels) {
    kesu::tools::RecordingLogger logger(levels);
    // Declared after the logger and therefore destroyed before it, so the logger outlives its time
    // in use.
    const kesu::tools::LoggerImEinsatz imEinsatz(logger);
    Lauf lauf;
    try {
        lauf.ergebnis =
            service.validate(fall.basis(), fall.unterfallart, fall.veranlagungszeitraum, sammler, nullptr, nullptr);
    } catch (const std::exception& e) {
        lauf.ausnahme = e.what();
    } catch (...) {
        // Something thrown that is no std::exception carries no text to read, so a fixed one
        // stands in.
        lauf.ausnahme = "an exception that is no std::exception";
    }
    // Copied after the try block, and so also after a failed run; the logger itself is gone once
    // this function returns.
    lauf.log = logger.zeilen();
    return lauf;
}

ordered_json texte(const std::vector<std::string>& liste) {
    ordered_json ergebnis = ordered_json::array();
    for (const std::string& text : liste) ergebnis.push_back(latin9ToUtf8(text));
    return ergebnis;
}

ordered_json alsJson(const Lauf& lauf, const Fall& fall, const kesu::data::AufzeichnenderFehlerSammler& sammler) {
    ordered_json j;
    // Null after an exception, since no number could be told apart from a real result.
    j["result"] = lauf.ergebnis ? ordered_json(*lauf.ergebnis) : ordered_json();
    ordered_json befunde = ordered_json::array();
    for (const kesu::data::Meldung& m : sammler.meldungen()) {
        befunde.push_back({{"call", m.aufruf},
                           {"ruleNumber", m.regelNummer},
                           {"ruleText", latin9ToUtf8(m.regelText)},
                           {"errorNumber", m.fehlerNummer},
                           {"errorText", latin9ToUtf8(m.fehlerText)},
                           {"keys", texte(m.schluessel)},
                           {"qualifier", m.qualifier},
                           {"instance", m.lfdNr},
                           {"row", m.zeile},
                           {"text", latin9ToUtf8(m.text)}});
    }
    j["findings"] = befunde;
    // Read from the case and not from the service: these are the values it recorded as written
    // during the run.
    ordered_json geschrieben = ordered_json::array();
    for (const kesu::data::GeschriebenerWert& w : fall.geschriebeneWerte()) {
        geschrieben.push_back({{"key", latin9ToUtf8(w.feldkennung)},
                               {"instance", w.lfdNr},
                               {"row", w.zeile},
                               {"value", latin9ToUtf8(w.wert)}});
    }
    j["written"] = geschrieben;
    const auto& ordnungsBegriff = fall.gesetzterOrdnungsBegriff();
    if (ordnungsBegriff) {
        const kesu::data::OrdnungsBegriffTeile& teile = ordnungsBegriff->getTeile();
        j["ordnungsbegriff"] = {{"parts", texte({teile.getTeil1(), teile.getTeil2(), teile.getTeil3()})},
                                {"subType", ordnungsBegriff->getUnterfallart().getCode()},
                                {"year", latin9ToUtf8(ordnungsBegriff->getVeranlagungszeitraum().getText())}};
    } else {
        j["ordnungsbegriff"] = nullptr;
    }
    ordered_json log = ordered_json::array();
    for (const kesu::tools::LogZeile& zeile : lauf.log) {
        log.push_back({{"level", static_cast<int>(zeile.level)}, {"text", latin9ToUtf8(zeile.text)}});
    }
    j["log"] = log;
    // Present only when there is no result. The text printer chooses by this key, because reading
    // the null "result" as an int would throw.
    if (!lauf.ergebnis) j["exception"] = latin9ToUtf8(lauf.ausnahme);
    return j;
}

// Works on the object from alsJson alone, so both output forms show the same data.
void druckeAlsText(const ordered_json& j, std::ostream& out) {
    if (j.contains("exception")) {
        out << "exception: " << j["exception"].get<std::string>() << "\n";
    } else {
        out << "result: " << j["result"].get<int>() << "\n";
    }
    out << "findings: " << j["findings"].size() << "\n";
    for (const auto& f : j["findings"]) {
        // Values fetched with get<std::string>() print bare, while JSON values streamed directly
        // keep their quotes and escapes: the rule text abc appears as "abc". This keeps texts with
        // blanks or line breaks on one line.
        out << "  " << f["call"].get<std::string>() << " rule " << f["ruleNumber"] << " " << f["ruleText"]
            << " error " << f["errorNumber"] << " " << f["errorText"] << " keys " << f["keys"].dump()
            << " qualifier " << f["qualifier"] << " instance " << f["instance"] << " row " << f["row"];
        if (!f["text"].get<std::string>().empty()) out << " text " << f["text"];
        out << "\n";
    }
    out << "written: " << j["written"].size() << "\n";
    for (const auto& w : j["written"]) {
        out << "  " << w["key"].get<std::string>() << " instance " << w["instance"] << " row " << w["row"] << " = "
            << w["value"] << "\n";
    }
    // Prints null when the run set none.
    out << "ordnungsbegriff: " << j["ordnungsbegriff"].dump() << "\n";
    for (const auto& zeile : j["log"]) {
        out << "log " << zeile["level"] << ": " << zeile["text"].get<std::string>() << "\n";
    }
}

// Gives 3 when validate threw, 0 when it returned 0 and there are no findings, otherwise 1. A
// result of 0 with one finding therefore still gives 1.
int exitStatus(const Lauf& lauf, const kesu::data::AufzeichnenderFehlerSammler& sammler) {
    if (!lauf.ergebnis) return 3;
    return *lauf.ergebnis == 0 && sammler.meldungen().empty() ? 0 : 1;
}

}  // namespace

int validiere(const PluginBibliothek& bibliothek, const std::vector<std::string>& argumente, std::ostream& out,
              std::ostream& err) {
    Optionen optionen;
    Fall fall;
    try {
        optionen = leseOptionen(argumente);
        leseFallDatei(optionen.datei, fall);
    } catch (const std::exception& e) {
        err << "orlu-host validate: " << e.what() << "\n";
        return 2;
    }
    // Outside the try block above: a plug-in that lacks an export, fails to initialise or offers
    // no validation service ends in an exception for the caller, not in status 2.
    iface::IValidierungsService& service = holeValidierungsService(bibliothek);
    kesu::data::AufzeichnenderFehlerSammler sammler;
    const Lauf lauf = fuehreAus(service, fall, sammler, optionen.levels);
    const ordered_json j = alsJson(lauf, fall, sammler);
    if (optionen.json) {
        out << j.dump(2) << "\n";
    } else {
        druckeAlsText(j, out);
    }
    return exitStatus(lauf, sammler);
}

}  // namespace orluhost
