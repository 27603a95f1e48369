/*
 * Prints what the plug-in's field-information service answers about one year and, if a key is
 * given, about one field. The arguments are checked first; then the service comes from its factory
 * export and delivers the year's forms, and an empty list ends the run with status 2. Only after
 * that is the field looked up, into a record that both writers take as a pointer, null meaning no
 * answer. One writer produces JSON, the other plain text, and both convert the service's texts
 * from ISO-8859-15 to UTF-8.
 */
#include "InfoCommand.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "PluginSchnittstelle.h"
#include "Zeichensatz.h"
#include "base/NumberTexts.h"
#include "hostapi/FeldSchluessel.h"
#include "kesu/common/Formular.h"
#include "kesu/data/KennzahlMetaInformation.h"
#include "kesu/kesubasis/FeldFormat.h"
#include "kesu/kesuplugin/iface/IFeldInfoDatenService.h"

namespace orluhost {
namespace {

using nlohmann::ordered_json;
using kesu::kesuplugin::Unterfallart;
using kesu::kesuplugin::Veranlagungszeitraum;
using kesu::kesuplugin::iface::IFeldInfoDatenService;

struct Aufruf {
    std::string jahr;
    std::string feld;  // empty: no key given
    bool json = false;
};

// Skips args[0] and lets --json stand anywhere: {"info", "--json", "2023"} gives jahr "2023", an
// empty feld and json true. After a false return aufruf may be partly filled and must not be used.
bool liesAufruf(const std::vector<std::string>& args, Aufruf& aufruf) {
    std::vector<std::string> positionen;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--json") {
            aufruf.json = true;
        } else if (args[i].rfind("--", 0) == 0) {
            return false;
        } else {
            positionen.push_back(args[i]);
        }
    }
    if (positionen.empty() || positionen.size() > 2) return false;
    aufruf.jahr = positionen[0];
    if (positionen.size() == 2) aufruf.feld = positionen[1];
    // The later conversion of the year to a number relies on this check; "23" and "20a3" are
    // turned down here.
    return aufruf.jahr.size() == 4 && kesu::util::allDigits(aufruf.jahr);
}

struct Feldauskunft {
    kesu::common::Formular formular;
    // Stays '\0' when the metadata hold no format; the writers then print an empty text.
    char formatBuchstabe = '\0';
    kesu::data::KennzahlMetaInformation meta;
    // False when a form was found but the service had no metadata for the field.
    bool mitMeta = false;
};

// The field as the host asks for it: instance 1, row 1.
bool frageFeld(const IFeldInfoDatenService& service, const Unterfallart& unterfallart,
               const Veranlagungszeitraum& zeitraum, const std::string& feld, Feldauskunft& auskunft) {
    if (!service.getFormular(unterfallart, zeitraum, feld, auskunft.formular)) return false;
    // Missing metadata does not fail the lookup: the form alone counts as an answer, and mitMeta
    // tells the text writer to stop after it.
    auskunft.mitMeta = service.getKennzahlMetaInformation(unterfallart, zeitraum,
                                                          kesu::kesubasis::FeldSchluessel(feld, 1, 1), auskunft.meta);
    const auto* format = auskunft.meta.getFormat();
    if (format != nullptr) auskunft.formatBuchstabe = format->getFeldFormat().get();
    return true;
}

// A null auskunft gives "field": null, both when no key was given and when no form was found for
// it.
void schreibeJson(const Aufruf& aufruf, const std::vector<kesu::common::Formular>& formulare,
                  const Feldauskunft* auskunft, std::ostream& out) {
    ordered_json j;
    j["year"] = aufruf.jahr;
    j["forms"] = ordered_json::array();
    for (const auto& formular : formulare) {
        j["forms"].push_back({{"name", latin9ToUtf8(formular.getVordruckName())}, {"sortId", formular.getSortId()}});
    }
    j["field"] = nullptr;
    if (auskunft != nullptr) {
        // The bool serves as the character count of the string constructor: a letter 'A' gives 1
        // and "A", while '\0' gives 0 and an empty string instead of a string holding a NUL.
        j["field"] = {{"key", latin9ToUtf8(aufruf.feld)},
                      {"form", latin9ToUtf8(auskunft->formular.getVordruckName())},
                      {"sortId", auskunft->formular.getSortId()},
                      {"formatLetter", latin9ToUtf8(std::string(auskunft->formatBuchstabe != '\0', auskunft->formatBuchstabe))}};
    }
    out << j.dump(2) << "\n";
}

void schreibeText(const Aufruf& aufruf, const std::vector<kesu::common::Formular>& formulare,
                  const Feldauskunft* auskunft, std::ostream& out) {
    out << "year " << aufruf.jahr << "\nforms:";
    for (const auto& formular : formulare) {
        out << " " << latin9ToUtf8(formular.getVordruckName()) << " (" << formular.getSortId() << ")";
    }
    out << "\n";
    // Separates the two reasons for a null auskunft: without a key the output ends here, with one
    // the line below says that the year has no form for it.
    if (aufruf.feld.empty()) return;
    const std::string feld = latin9ToUtf8(aufruf.feld);
    if (auskunft == nullptr) {
        out << "field " << feld << ": no form in " << aufruf.jahr << "\n";
        return;
    }
    out << "field " << feld << ": form " << latin9ToUtf8(auskunft->formular.getVordruckName()) << " ("
        << auskunft->formular.getSortId() << ")\n";
    if (!auskunft->mitMeta) return;
    const auto& m = auskunft->meta;
    out << "  format letter: " << std::string(auskunft->formatBuchstabe != '\0', auskunft->formatBuchstabe) << "\n"
        << "  Sachbereich: " << latin9ToUtf8(m.getSachbereich()) << "\n"
        << "  Kennzahl: " << latin9ToUtf8(m.getKennzahl()) << "\n"
        << "  leading zeros kept: " << (m.getHatFuehrende0() ? "yes" : "no") << "\n"
        << "  maximum length: " << m.getMaxLaenge() << "\n"
        << "  maximum rows: " << m.getMaxMZI() << "\n"
        << "  insertion code: " << static_cast<int>(m.getEingefKZ()) << "\n";
}

}  // namespace

int zeigeFeldInfo(const kesu::kesuplugin::PluginBibliothek& bibliothek, const std::vector<std::string>& args,
                  std::ostream& out, std::ostream& err) {
    Aufruf aufruf;
    if (!liesAufruf(args, aufruf)) {
        err << "orlu-host: info needs a four-digit YEAR, an optional KEY and --json at most\n";
        return 2;
    }
    // The cast yields null both for a null result of the factory and for a service of another
    // type, so one check covers both. A missing export has already thrown in holeExport.
    auto* service = dynamic_cast<const IFeldInfoDatenService*>(
        holeExport<FactoryFn>(bibliothek, "PLUGIN_NAMESPACE_get_feldinfo_service_instance")());
    if (service == nullptr) throw std::runtime_error("the field-information factory returned no such service");
    const Unterfallart unterfallart(77);
    const Veranlagungszeitraum zeitraum(kesu::util::atoiString(aufruf.jahr), "YYYY");
    const std::vector<kesu::common::Formular> formulare = service->getFormulare(unterfallart, zeitraum);
    // The service has forms exactly for the years it supports.
    if (formulare.empty()) {
        err << "orlu-host: year " << aufruf.jahr << " is not supported by the plug-in\n";
        return 2;
    }
    Feldauskunft auskunft;
    // The lookup runs only when a key was given. A key without a form is an answer like any other
    // and still ends with status 0.
    const bool gefunden = !aufruf.feld.empty() && frageFeld(*service, unterfallart, zeitraum, aufruf.feld, auskunft);
    if (aufruf.json) {
        schreibeJson(aufruf, formulare, gefunden ? &auskunft : nullptr, out);
    } else {
        schreibeText(aufruf, formulare, gefunden ? &auskunft : nullptr, out);
    }
    return 0;
}

}  // namespace orluhost
