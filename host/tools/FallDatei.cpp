/*
 * Fills a Fall from a JSON case file. leseFallDatei reads the bytes; leseFall parses them, checks
 * the top-level members, picks the kind of case and passes it to leseInhalt, which hands each
 * section to its own reader. The readers give every helper the path of the value at hand, so an
 * error names the spot, as in "fields[2].row: expected an integer". The kind must be settled
 * before the contents are read, since emplace builds a new case.
 */
#include "FallDatei.h"

#include <cctype>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "Zeichensatz.h"
#include "kesu/data/VorsatzTexte.h"

namespace orluhost {
namespace {

using nlohmann::json;
using kesu::data::kVorsatzTexte;
using kesu::data::VorsatzText;

[[noreturn]] void fehler(const std::string& ort, const std::string& grund) {
    throw FallDateiFehler(ort.empty() ? grund : ort + ": " + grund);
}

std::string unter(const std::string& ort, const std::string& name) { return ort.empty() ? name : ort + "." + name; }

void erwarteObjekt(const json& wert, const std::string& ort) {
    if (!wert.is_object()) fehler(ort, "expected an object");
}

// A misspelt name fails here instead of passing as absent. Missing members are accepted, so each
// reader supplies its own defaults.
void pruefeMitglieder(const json& objekt, const std::string& ort, const std::vector<const char*>& erlaubt) {
    erwarteObjekt(objekt, ort);
    for (const auto& [name, wert] : objekt.items()) {
        bool bekannt = false;
        for (const char* e : erlaubt) bekannt = bekannt || name == e;
        if (!bekannt) fehler(unter(ort, name), "unknown member");
    }
}

// Texts reach the case in Latin-9, not in the UTF-8 of the JSON. A std::invalid_argument from the
// conversion becomes an error carrying the path.
std::string alsText(const json& wert, const std::string& ort) {
    if (!wert.is_string()) fehler(ort, "expected a text");
    try {
        return utf8ToLatin9(wert.get<std::string>());
    } catch (const std::invalid_argument& e) {
        fehler(ort, e.what());
    }
}

int32_t alsZahl(const json& wert, const std::string& ort, int64_t kleinste, int64_t groesste) {
    if (!wert.is_number_integer()) fehler(ort, "expected an integer");
    const uint64_t grenze = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    // get<int64_t>() would wrap an unsigned value above the int64_t maximum: 18446744073709551615
    // would come out as -1 and pass a range that admits negatives. Clamped to the maximum, it
    // fails the range check below.
    const int64_t zahl = wert.is_number_unsigned() && wert.get<uint64_t>() > grenze
                             ? std::numeric_limits<int64_t>::max()
                             : wert.get<int64_t>();
    if (zahl < kleinste || zahl > groesste) {
        fehler(ort, "expected an integer from " + std::to_string(kleinste) + " to " + std::to_string(groesste));
    }
    // Narrowing loses nothing as long as the bounds passed in fit int32_t; a new caller must keep
    // to that.
    return static_cast<int32_t>(zahl);
}

constexpr int64_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int64_t kMax32 = std::numeric_limits<int32_t>::max();

// Optional members: absent means the empty text or 0.
void leseText(const json& objekt, const char* name, const std::string& ort, std::string& ziel) {
    // An absent member leaves ziel untouched, so its value before the call is the default;
    // leseFall relies on this for "declaration". A JSON null counts as present and fails in
    // alsText.
    if (objekt.contains(name)) ziel = alsText(objekt.at(name), unter(ort, name));
}

void leseZahl(const json& objekt, const char* name, const std::string& ort, int32_t& ziel,
              int64_t kleinste = kMin32, int64_t groesste = kMax32) {
    if (objekt.contains(name)) ziel = alsZahl(objekt.at(name), unter(ort, name), kleinste, groesste);
}

// "DD.MM.YYYY HH:MM:SS".
void leseZeitstempel(const json& objekt, const char* name, const std::string& ort, std::string& ziel) {
    leseText(objekt, name, ort, ziel);
    if (ziel.empty()) return;
    static const char muster[] = "99.99.9999 99:99:99";
    // With a length other than 19 the loop does not run, so muster is not indexed past its end. A
    // 9 stands for one digit and other characters must match exactly; the ranges of day or hour
    // are not tested.
    bool passt = ziel.size() == sizeof(muster) - 1;
    for (std::size_t i = 0; passt && i < ziel.size(); ++i) {
        passt = muster[i] == '9' ? std::isdigit(static_cast<unsigned char>(ziel[i])) != 0 : ziel[i] == muster[i];
    }
    if (!passt) fehler(unter(ort, name), "expected a time stamp \"DD.MM.YYYY HH:MM:SS\"");
}

kesu::kesuplugin::Unterfallart leseUnterfallart(const json& wert, const std::string& ort) {
    if (wert.is_string()) return kesu::kesuplugin::Unterfallart(alsText(wert, ort));
    return kesu::kesuplugin::Unterfallart(alsZahl(wert, ort, kMin32, kMax32));
}

template <class SteuerFall>
void leseVorsatz(const json& vorsatz, SteuerFall& steuerFall, const kesu::kesuplugin::Unterfallart& unterfallart) {
    const std::string ort = "header";
    // Listed by hand are the members that need their own treatment below; a text added to
    // kVorsatzTexte is accepted and read without a change here.
    std::vector<const char*> erlaubt = {"number", "sendMode", "caseSubType", "shortText", "timestamp1", "timestamp2"};
    for (const VorsatzText& text : kVorsatzTexte) erlaubt.push_back(text.name);
    pruefeMitglieder(vorsatz, ort, erlaubt);
    for (const VorsatzText& text : kVorsatzTexte) leseText(vorsatz, text.name, ort, steuerFall.vorsatz.*text.wert);
    leseZahl(vorsatz, "number", ort, steuerFall.vorsatz.nummer);
    leseZahl(vorsatz, "sendMode", ort, steuerFall.vorsatz.vorgang);
    leseText(vorsatz, "shortText", ort, steuerFall.kurztext);
    leseZeitstempel(vorsatz, "timestamp1", ort, steuerFall.vorsatz.zeitstempel1);
    leseZeitstempel(vorsatz, "timestamp2", ort, steuerFall.vorsatz.zeitstempel2);
    // The header's own sub-type wins over the top-level one: with subType 10 and caseSubType 20,
    // fall.unterfallart is 10 but the case gets 20.
    steuerFall.setzeUnterfallart(vorsatz.contains("caseSubType")
                                     ? leseUnterfallart(vorsatz.at("caseSubType"), unter(ort, "caseSubType"))
                                     : unterfallart);
}

template <class SteuerFall>
void leseAbsender(const json& absender, SteuerFall& steuerFall) {
    const std::string ort = "sender";
    pruefeMitglieder(absender, ort, {"name", "street", "postcode", "town"});
    std::string name, strasse, plz, stadt;
    leseText(absender, "name", ort, name);
    leseText(absender, "street", ort, strasse);
    leseText(absender, "postcode", ort, plz);
    leseText(absender, "town", ort, stadt);
    steuerFall.datenLieferant = kesu::data::DatenLieferant(name, strasse, plz, stadt);
}

template <class SteuerFall>
void leseOrdnungsBegriff(const json& teile, SteuerFall& steuerFall) {
    const std::string ort = "identification";
    // Unlike object members, no part can be left out; an unused one has to be given as an empty
    // text.
    if (!teile.is_array() || teile.size() != 3) fehler(ort, "expected an array of three texts");
    steuerFall.ordnungsBegriffTeile = kesu::data::OrdnungsBegriffTeile(
        alsText(teile[0], ort + "[0]"), alsText(teile[1], ort + "[1]"), alsText(teile[2], ort + "[2]"));
}

template <class SteuerFall>
void leseVordrucke(const json& vordrucke, SteuerFall& steuerFall) {
    const std::string ort = "forms";
    pruefeMitglieder(vordrucke, ort, {"ORLU", "ESt1A"});
    // Both counts are set even if one is missing: {"ORLU": 2} sets ESt1A to 0. A further form name
    // must go into this list as well as the check above, or it would be accepted and ignored.
    for (const char* name : {"ORLU", "ESt1A"}) {
        int32_t anzahl = 0;
        leseZahl(vordrucke, name, ort, anzahl, 0, kMax32);
        steuerFall.setzeVordruckAnzahl(name, anzahl);
    }
}

template <class SteuerFall>
void leseFelder(const json& felder, SteuerFall& steuerFall) {
    if (!felder.is_array()) fehler("fields", "expected an array");
    for (std::size_t i = 0; i < felder.size(); ++i) {
        const std::string ort = "fields[" + std::to_string(i) + "]";
        const json& feld = felder[i];
        pruefeMitglieder(feld, ort, {"key", "instance", "row", "value"});
        // Declared inside the loop so that an entry without a row gets 0, not the row of the entry
        // before it.
        std::string kennung, wert;
        int32_t lfdNr = 0, zeile = 0;
        leseText(feld, "key", ort, kennung);
        leseZahl(feld, "instance", ort, lfdNr, 0, 99999);
        leseZahl(feld, "row", ort, zeile, 0, 999);
        leseText(feld, "value", ort, wert);
        steuerFall.setzeFeld(kennung, lfdNr, zeile, wert);
    }
}

template <class SteuerFall>
void leseInhalt(const json& datei, SteuerFall& steuerFall, const kesu::kesuplugin::Unterfallart& unterfallart) {
    // Either branch sets the sub-type; leseVorsatz does it when there is a header.
    if (datei.contains("header")) {
        leseVorsatz(datei.at("header"), steuerFall, unterfallart);
    } else {
        steuerFall.setzeUnterfallart(unterfallart);
    }
    if (datei.contains("sender")) leseAbsender(datei.at("sender"), steuerFall);
    if (datei.contains("identification")) leseOrdnungsBegriff(datei.at("identification"), steuerFall);
    if (datei.contains("forms")) leseVordrucke(datei.at("forms"), steuerFall);
    if (datei.contains("fields")) leseFelder(datei.at("fields"), steuerFall);
}

}  // namespace

kesu::data::KESUSteuerFallBase& Fall::basis() {
    // The explicit return type converts both alternatives to their shared base; std::visit needs
    // one common type. The reference ends with the held case, so it must not be kept across a
    // leseFall on the same Fall.
    return std::visit([](auto& f) -> kesu::data::KESUSteuerFallBase& { return f; }, steuerFall);
}

const std::vector<kesu::data::GeschriebenerWert>& Fall::geschriebeneWerte() const {
    // A deduced return type would copy the vector and leave the caller with a dangling reference.
    return std::visit([](const auto& f) -> const std::vector<kesu::data::GeschriebenerWert>& {
        return f.geschriebeneWerte();
    }, steuerFall);
}

const std::optional<kesu::data::OrdnungsBegriffDaten>& Fall::gesetzterOrdnungsBegriff() const {
    return std::visit([](const auto& f) -> const std::optional<kesu::data::OrdnungsBegriffDaten>& {
        return f.gesetzterOrdnungsBegriff();
    }, steuerFall);
}

// Throws FallDateiFehler on bad input, possibly after part of fall has been filled, so its
// contents should not be used after a failure.
void leseFall(const std::string& jsonText, Fall& fall) {
    json datei;
    try {
        datei = json::parse(jsonText);
    } catch (const json::parse_error& e) {
        fehler("", std::string("malformed JSON: ") + e.what());
    }
    pruefeMitglieder(datei, "",
                     {"subType", "year", "caseType", "header", "sender", "identification", "forms", "fields"});
    int32_t code = 77, jahr = 0;
    leseZahl(datei, "subType", "", code);
    leseZahl(datei, "year", "", jahr);
    fall.unterfallart = kesu::kesuplugin::Unterfallart(code);
    fall.veranlagungszeitraum = kesu::kesuplugin::Veranlagungszeitraum(jahr, "YYYY");
    std::string art = "declaration";
    leseText(datei, "caseType", "", art);
    // "base" replaces the held case, while "declaration" keeps the one fall came with.
    if (art == "base") {
        fall.steuerFall.emplace<kesu::data::SpeicherSteuerFallBasis>();
    } else if (art != "declaration") {
        fehler("caseType", "expected \"declaration\" or \"base\"");
    }
    std::visit([&](auto& steuerFall) { leseInhalt(datei, steuerFall, fall.unterfallart); }, fall.steuerFall);
}

void leseFallDatei(const std::string& pfad, Fall& fall) {
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) throw FallDateiFehler(pfad + ": cannot be read");
    std::ostringstream inhalt;
    // An empty file leaves inhalt empty and then fails in leseFall as malformed JSON.
    inhalt << datei.rdbuf();
    try {
        leseFall(inhalt.str(), fall);
    } catch (const FallDateiFehler& e) {
        throw FallDateiFehler(pfad + ": " + e.what());
    }
}

}  // namespace orluhost
