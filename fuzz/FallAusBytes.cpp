/*
 * Parses a byte buffer into a filled in-memory tax case plus lists of service queries, without
 * rejecting malformed text. The buffer is first split into name/value pairs. A first pass over the
 * pairs fixes year, sub-type and kind of case, a second fills the case, and a third derives the
 * queries. The second and third need the results of the first, so the order of the passes matters,
 * while the position of a line in the input mostly does not. Values stay undecoded in the pair
 * list, and each pass decodes what it uses.
 */
#include "FallAusBytes.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "kesu/data/VorsatzTexte.h"

namespace orlufuzz {
namespace {

using kesu::data::KESUErklSteuerFall;
using kesu::data::KESUSteuerFallBase;
using kesu::data::SpeicherSteuerFallAuf;
using kesu::data::VorsatzWerte;

// A case never has more form instances than this: the check run walks them
// all, and a larger count only makes a run slower, not different.
constexpr int32_t kMaxVordrucke = 9;

// Decodes in one pass from left to right, so an escaped backslash followed by "n" gives a
// backslash and an "n", not a line feed. A backslash before any other character, or at the very
// end, is kept as it is.
std::string entschluesselt(const std::string& roh) {
    std::string text;
    text.reserve(roh.size());
    for (std::size_t i = 0; i < roh.size(); ++i) {
        if (roh[i] == '\\' && i + 1 < roh.size() && (roh[i + 1] == 'n' || roh[i + 1] == '\\')) {
            text += roh[i + 1] == 'n' ? '\n' : '\\';
            ++i;
        } else {
            text += roh[i];
        }
    }
    return text;
}

// The text up to the next comma, which is consumed; the rest when there is none.
std::string naechsterTeil(std::string& rest) {
    // Without a comma, find gives npos, substr then takes the whole text, and rest becomes empty.
    // Further calls return empty parts, so a line with too few parts still parses, its missing
    // numbers read by zahlAus as empty text.
    const std::size_t komma = rest.find(',');
    std::string teil = rest.substr(0, komma);
    rest = komma == std::string::npos ? std::string() : rest.substr(komma + 1);
    return teil;
}

// The host hands over only time stamps of this shape; the digits may be any.
bool istZeitstempel(const std::string& text) {
    static const char muster[] = "99.99.9999 99:99:99";
    // Equal length keeps the index into muster in range below. Only the shape counts: "99.99.9999
    // 99:99:99" itself passes although it is no real date.
    if (text.size() != sizeof(muster) - 1) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool passt = muster[i] == '9' ? std::isdigit(static_cast<unsigned char>(text[i])) != 0
                                            : text[i] == muster[i];
        if (!passt) return false;
    }
    return true;
}

struct Zeile {
    std::string name;
    std::string wert;
};

std::vector<Zeile> zeilen(const uint8_t* daten, std::size_t groesse) {
    std::vector<Zeile> ergebnis;
    // Built with an explicit length, so zero bytes inside the input do not end the text.
    const std::string text(reinterpret_cast<const char*>(daten), groesse);
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        // The min turns npos into the text's end, so a last line without a line feed is still
        // read.
        const std::size_t ende = std::min(text.find('\n', anfang), text.size());
        const std::string zeile = text.substr(anfang, ende - anfang);
        const std::size_t gleich = zeile.find('=');
        // Only the first "=" separates, so a value may contain more of them. Lines without one are
        // dropped.
        if (gleich != std::string::npos) ergebnis.push_back({zeile.substr(0, gleich), zeile.substr(gleich + 1)});
        anfang = ende + 1;
    }
    return ergebnis;
}

using TextFeld = std::string VorsatzWerte::*;

// The case files' header names, each behind "header.".
const std::map<std::string, TextFeld>& vorsatzTexte() {
    // Built once, on first use. The mapped member pointers let one lookup serve all text members
    // of the header.
    static const std::map<std::string, TextFeld> texte = [] {
        std::map<std::string, TextFeld> nachName;
        for (const kesu::data::VorsatzText& text : kesu::data::kVorsatzTexte) {
            nachName.emplace(std::string("header.") + text.name, text.wert);
        }
        return nachName;
    }();
    return texte;
}

// Everything of a line that goes into the case itself.
template <class Basis>
void fuelleFall(SpeicherSteuerFallAuf<Basis>& fall, const std::vector<Zeile>& liste,
                const kesu::kesuplugin::Unterfallart& unterfallart) {
    // Set before the loop so that a "header.caseSubType" line can override it for the case alone;
    // the sub-type used for the queries stays unchanged.
    fall.setzeUnterfallart(unterfallart);
    std::string name, strasse, plz, ort, teil1, teil2, teil3;
    for (const Zeile& zeile : liste) {
        const std::string wert = entschluesselt(zeile.wert);
        const auto text = vorsatzTexte().find(zeile.name);
        if (text != vorsatzTexte().end()) {
            fall.vorsatz.*(text->second) = wert;
        } else if (zeile.name == "header.number") {
            fall.vorsatz.nummer = zahlAus(wert, INT32_MIN, INT32_MAX);
        } else if (zeile.name == "header.sendMode") {
            fall.vorsatz.vorgang = zahlAus(wert, INT32_MIN, INT32_MAX);
        } else if (zeile.name == "header.shortText") {
            // When a name occurs on several lines, the last one wins.
            fall.kurztext = wert;
        } else if (zeile.name == "header.timestamp1" && istZeitstempel(wert)) {
            // A malformed time stamp matches no later branch either, so the line is ignored and
            // the member keeps its earlier value.
            fall.vorsatz.zeitstempel1 = wert;
        } else if (zeile.name == "header.timestamp2" && istZeitstempel(wert)) {
            fall.vorsatz.zeitstempel2 = wert;
        } else if (zeile.name == "header.caseSubType") {
            fall.setzeUnterfallart(unterfallartAus(wert));
        } else if (zeile.name == "sender.name") {
            name = wert;
        } else if (zeile.name == "sender.street") {
            strasse = wert;
        } else if (zeile.name == "sender.postcode") {
            plz = wert;
        } else if (zeile.name == "sender.town") {
            ort = wert;
        } else if (zeile.name == "id1") {
            teil1 = wert;
        } else if (zeile.name == "id2") {
            teil2 = wert;
        } else if (zeile.name == "id3") {
            teil3 = wert;
        } else if (zeile.name == "forms.ORLU" || zeile.name == "forms.ESt1A") {
            // substr(6) cuts off "forms." and leaves the form's name.
            fall.setzeVordruckAnzahl(zeile.name.substr(6), zahlAus(wert, 0, kMaxVordrucke));
        } else if (zeile.name == "field") {
            // Splits the raw value before decoding. The remainder after three commas is the field
            // value, so "KEY,1,2,3,50" stores "3,50" in instance 1, row 2.
            std::string rest = zeile.wert;
            const std::string kennung = entschluesselt(naechsterTeil(rest));
            const int32_t lfdNr = zahlAus(naechsterTeil(rest), 0, 99999);
            const int32_t zeileNr = zahlAus(naechsterTeil(rest), 0, 999);
            fall.setzeFeld(kennung, lfdNr, zeileNr, entschluesselt(rest));
        }
    }
    // Built after the loop because the parts come from separate lines; a part without a line stays
    // empty.
    fall.datenLieferant = kesu::data::DatenLieferant(name, strasse, plz, ort);
    fall.ordnungsBegriffTeile = kesu::data::OrdnungsBegriffTeile(teil1, teil2, teil3);
}

void leseFragen(const std::vector<Zeile>& liste, Eingabe& eingabe) {
    for (const Zeile& zeile : liste) {
        std::string rest = zeile.wert;
        if (zeile.name == "info") {
            FeldInfoFrage frage;
            // The full int32 range is let through here, so negative or huge years, instances and
            // rows reach the query, unlike those of a "field" line.
            frage.jahr = zahlAus(naechsterTeil(rest), INT32_MIN, INT32_MAX);
            frage.unterfallart = entschluesselt(naechsterTeil(rest));
            frage.feldkennung = entschluesselt(naechsterTeil(rest));
            frage.lfdNr = zahlAus(naechsterTeil(rest), INT32_MIN, INT32_MAX);
            frage.zeile = zahlAus(naechsterTeil(rest), INT32_MIN, INT32_MAX);
            eingabe.feldInfoFragen.push_back(frage);
        } else if (zeile.name == "field") {
            // The field information of every field the case holds, in the case's year.
            FeldInfoFrage frage;
            frage.jahr = eingabe.jahr;
            frage.unterfallart = eingabe.unterfallart.getName();
            frage.feldkennung = entschluesselt(naechsterTeil(rest));
            // Same limits as in fuelleFall, so the question names the address at which the value
            // was stored.
            frage.lfdNr = zahlAus(naechsterTeil(rest), 0, 99999);
            frage.zeile = zahlAus(naechsterTeil(rest), 0, 999);
            eingabe.feldInfoFragen.push_back(frage);
        } else if (zeile.name == "print") {
            DruckvorlagenFrage frage;
            // Kept as text, not parsed as a number, because it is part of a factory name.
            frage.jahr = entschluesselt(naechsterTeil(rest));
            frage.unterfallart = entschluesselt(naechsterTeil(rest));
            eingabe.druckvorlagenFragen.push_back(frage);
        }
    }
}

}  // namespace

kesu::kesuplugin::Unterfallart unterfallartAus(const std::string& text) {
    try {
        return kesu::kesuplugin::Unterfallart(text);
    } catch (const std::exception&) {
        // The constructor throws for some texts; falling back to 77 keeps every input usable.
        return kesu::kesuplugin::Unterfallart(77);
    }
}

int32_t zahlAus(const std::string& text, int32_t kleinste, int32_t groesste) {
    std::size_t i = 0;
    const bool negativ = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++i;
    // Covers the empty text and a lone sign. The clamp matters when 0 lies outside the limits.
    if (i == text.size()) return std::clamp<int32_t>(0, kleinste, groesste);
    int64_t wert = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::clamp<int32_t>(0, kleinste, groesste);
        // The cap at 2^40 stops a long run of digits from overflowing, yet lies far beyond int32,
        // so the final clamp still saturates: "99999999999" with limits 0 and 9 gives 9, and "-5"
        // gives 0.
        wert = std::min<int64_t>(wert * 10 + (text[i] - '0'), INT64_C(1) << 40);
    }
    return static_cast<int32_t>(std::clamp<int64_t>(negativ ? -wert : wert, kleinste, groesste));
}

Eingabe leseEingabe(const uint8_t* daten, std::size_t groesse) {
    const std::vector<Zeile> liste = zeilen(daten, groesse);
    Eingabe eingabe;
    bool basis = false;
    // These three settings are gathered before a case exists, since they choose its type and its
    // starting sub-type. Without a "year" line the year stays 0.
    for (const Zeile& zeile : liste) {
        const std::string wert = entschluesselt(zeile.wert);
        if (zeile.name == "year") {
            eingabe.jahr = zahlAus(wert, INT32_MIN, INT32_MAX);
            eingabe.veranlagungszeitraum = kesu::kesuplugin::Veranlagungszeitraum(eingabe.jahr, "YYYY");
        } else if (zeile.name == "subType") {
            eingabe.unterfallart = unterfallartAus(wert);
        } else if (zeile.name == "caseType") {
            // Any text other than "base" selects the declaration case, as does a missing line.
            basis = wert == "base";
        }
    }
    if (basis) {
        // Held by its concrete type while being filled, because fuelleFall needs members that the
        // base pointer in Eingabe does not offer; ownership moves afterwards.
        auto fall = std::make_unique<SpeicherSteuerFallAuf<KESUSteuerFallBase>>();
        fuelleFall(*fall, liste, eingabe.unterfallart);
        eingabe.steuerFall = std::move(fall);
    } else {
        auto fall = std::make_unique<SpeicherSteuerFallAuf<KESUErklSteuerFall>>();
        fuelleFall(*fall, liste, eingabe.unterfallart);
        eingabe.steuerFall = std::move(fall);
    }
    // Runs after the first pass because questions from "field" lines take their year and sub-type
    // from eingabe.
    leseFragen(liste, eingabe);
    return eingabe;
}

}  // namespace orlufuzz
