/*
 * Finds field metadata by year, form instance and field name in the generated lists, which stay
 * where they are. Constructing the first table sorts each form's list by name, and the binary
 * search in saetzeMitNamen depends on that order. A lookup picks the year through jahrSatz,
 * searches the form lists for the name and converts the matching records with the functions of
 * KennzahlAufbau. A year outside the supported ones makes the lookups throw instead of returning
 * an empty result.
 */
#include "fieldinfo/KennzahlTabelle.h"

#include <algorithm>
#include <cstring>

#include "base/Conversions.h"
#include "fieldinfo/JahrIndex.h"
#include "fieldinfo/KennzahlAufbau.h"
#include "fieldinfo/KennzahlDaten.h"
#include "frame/FunktionsTrace.h"

namespace checkORLU {

using kesu::data::AuswahllistenInformation;
using kesu::kesuplugin::Veranlagungszeitraum;
using kesu::pluginbasis::intern::FunktionsTrace;

namespace {

// The lookups hold the name in a buffer of this size; a longer name matches no record.
constexpr std::size_t kNamensPuffer = 68;

// Two comparators are needed because std::lower_bound passes the element first and
// std::upper_bound passes the searched name first.
bool vorName(const KennzahlDataContainer* satz, const char* name) { return std::strcmp(satz->feldName, name) < 0; }
bool nachName(const char* name, const KennzahlDataContainer* satz) { return std::strcmp(name, satz->feldName) < 0; }

bool ordneListen() {
    const KennzahlDaten& daten = getKennzahlDaten();
    for (int32_t j = 0; j < daten.jahrAnzahl; ++j) {
        const KennzahlJahrSatz& jahr = *daten.jahre[j].satz;
        for (int32_t f = 0; f < jahr.formularAnzahl; ++f) {
            const KennzahlFormularSatz& formular = *jahr.formulare[f];
            // Sorts the pointers in place; the records don't move. The order must be the strcmp
            // order that vorName and nachName use, or the binary searches would miss records.
            std::sort(formular.saetze, formular.saetze + formular.anzahl,
                      [](const KennzahlDataContainer* a, const KennzahlDataContainer* b) {
                          return std::strcmp(a->feldName, b->feldName) < 0;
                      });
        }
    }
    return true;
}

const KennzahlJahrSatz& jahrSatz(const Veranlagungszeitraum& zeitraum) {
    // getJahrIndex takes the year as text: 2009 becomes "2009", gives index 1 and so selects the
    // second entry. An unsupported year leaves here as std::logic_error.
    const int32_t index = getJahrIndex(kesu::util::intToString(zeitraum.getJahr()));
    return *getKennzahlDaten().jahre[index].satz;
}

using Bereich = std::pair<const KennzahlDataContainer**, const KennzahlDataContainer**>;

// The form's records of that name (at most one with the generated data).
Bereich saetzeMitNamen(const KennzahlFormularSatz& formular, const std::string& name) {
    const KennzahlDataContainer** ende = formular.saetze + formular.anzahl;
    if (name.size() >= kNamensPuffer) return {ende, ende};
    return {std::lower_bound(formular.saetze, ende, name.c_str(), vorName),
            std::upper_bound(formular.saetze, ende, name.c_str(), nachName)};
}

}  // namespace

KennzahlTabelle::KennzahlTabelle() {
    FunktionsTrace trace("checkORLU::KennzahlTabelle::KennzahlTabelle");
    // Once per process, under the thread-safe start of a local static: the
    // lists are static data that a second table must not sort concurrently.
    static const bool geordnet = ordneListen();
    (void)geordnet;
}

KennzahlTabelle::~KennzahlTabelle() { FunktionsTrace trace("checkORLU::KennzahlTabelle::~KennzahlTabelle"); }

std::vector<Kennzahl> KennzahlTabelle::findAllByJahrFeldLfdNrVordruck(const Veranlagungszeitraum& zeitraum,
                                                                      uint32_t lfdNrVordruck,
                                                                      const std::string& feldName) const {
    FunktionsTrace trace("checkORLU::KennzahlTabelle::findAllByJahrFeldLfdNrVordruck");
    std::vector<Kennzahl> ergebnis;
    const KennzahlJahrSatz& jahr = jahrSatz(zeitraum);
    // True while the result holds hits from a form of instance 1 that was asked for another
    // instance.
    bool generischeTreffer = false;
    for (int32_t f = 0; f < jahr.formularAnzahl; ++f) {
        const KennzahlFormularSatz& formular = *jahr.formulare[f];
        // A form of instance 1 serves every instance.
        if (formular.lfdNrVordruck != 1 && formular.lfdNrVordruck != lfdNrVordruck) continue;
        const Bereich treffer = saetzeMitNamen(formular, feldName);
        for (auto it = treffer.first; it != treffer.second; ++it) {
            const KennzahlDataContainer& satz = **it;
            // Suppose instance 2 is requested and the form of instance 1 comes first: its hit is
            // collected, then dropped when the form of instance 2 also has the name. A request for
            // instance 1 takes this branch for the generic form itself, so maxLfdNr is not
            // consulted.
            if (formular.lfdNrVordruck == lfdNrVordruck) {
                // A form of exactly this instance replaces the generic hits.
                if (generischeTreffer) ergebnis.clear();
                generischeTreffer = false;
            } else if (lfdNrVordruck == 0 || satz.maxLfdNr < lfdNrVordruck) {
                // Ends the whole search, not just this form, and returns what earlier forms gave.
                // It is reached for instance 0, or when, say, maxLfdNr is 1 and instance 2 is
                // requested.
                return ergebnis;
            } else {
                generischeTreffer = true;
            }
            // The requested instance goes into the result, so a generic hit carries 2, not the
            // form's 1, when 2 was asked for.
            ergebnis.push_back(createKennzahlFromStruct(satz, zeitraum, lfdNrVordruck));
        }
    }
    return ergebnis;
}

std::vector<AuswahllistenInformation> KennzahlTabelle::findAuswahllistenByJahrAndFeldName(
    const Veranlagungszeitraum& zeitraum, const std::string& feldName) const {
    std::vector<AuswahllistenInformation> ergebnis;
    // Only the year's first form is searched, so each year needs at least one.
    const KennzahlFormularSatz& formular = *jahrSatz(zeitraum).formulare[0];
    // Kind 10 also has a selection list but doesn't count here, as its texts are already part of
    // the format.
    const auto hatAuswahl = [](const KennzahlDataContainer& satz) { return satz.format->art == 11; };
    // An empty name asks for all fields with a selection list; they come in field-name order
    // because the list is sorted.
    if (feldName.empty()) {
        for (int32_t i = 0; i < formular.anzahl; ++i) {
            if (hatAuswahl(*formular.saetze[i])) {
                ergebnis.push_back(createAuswahllistenInformationFromStruct(*formular.saetze[i]));
            }
        }
        return ergebnis;
    }
    const Bereich treffer = saetzeMitNamen(formular, feldName);
    // The range is tested first, since stepping back from its end is valid only when it holds a
    // record. If several records had the name, the last would be used.
    if (treffer.first != treffer.second && hatAuswahl(**(treffer.second - 1))) {
        ergebnis.push_back(createAuswahllistenInformationFromStruct(**(treffer.second - 1)));
    }
    return ergebnis;
}

}  // namespace checkORLU
