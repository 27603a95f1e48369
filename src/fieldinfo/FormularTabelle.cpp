/*
 * Copies the generated form rows into three maps on construction and answers lookups from those
 * copies. Each row becomes one Formular, filed under its year, its key of year and sort id, and
 * its name key. Queries by sub-type walk the forms and compare through passtZu, while lookups by
 * sort id search the keyed map. The maps belong to the table object, so copying a table copies its
 * forms too.
 */
#include "fieldinfo/FormularTabelle.h"

#include <algorithm>
#include <iterator>

#include "fieldinfo/FormularDaten.h"
#include "frame/FunktionsTrace.h"

namespace checkORLU {

using kesu::kesuplugin::Unterfallart;
using kesu::kesuplugin::Veranlagungszeitraum;
using kesu::pluginbasis::intern::FunktionsTrace;

namespace {

// The Formular constructor takes only year and sort id, so the other four members must be set
// here; one left out would keep its default of 0 or empty text.
Formular erzeugeFormular(const FormularZeile& zeile) {
    Formular formular(zeile.jahr, zeile.sortId);
    formular.vordruckName = zeile.vordruckName;
    formular.unterfallArt = zeile.unterfallArt;
    formular.zusatzwert1 = zeile.zusatzwert1;
    formular.zusatzwert2 = zeile.zusatzwert2;
    return formular;
}

bool passtZu(const Formular& formular, const Unterfallart& unterfallart) {
    // Wraps the stored number in the host's type so that the host's comparison decides; a result
    // of 0 counts as a match.
    return Unterfallart(formular.unterfallArt).vergleiche(unterfallart) == 0;
}

}  // namespace

FormularTabelle::FormularTabelle() {
    FunktionsTrace trace("checkORLU::FormularTabelle::FormularTabelle");
    const FormularDaten& daten = getFormularDaten();
    for (int32_t i = 0; i < daten.anzahl; ++i) {
        const Formular formular = erzeugeFormular(daten.zeilen[i]);
        // The year's vector keeps each row in data order, even a repeated one, whereas the two
        // keyed maps below keep only the last row of a key.
        formulareNachJahr[formular.Jahr].push_back(formular);
        formulareNachSchluessel.insert_or_assign(formular.getFormularKey(), formular);
        formulareNachNamensSchluessel.insert_or_assign(formular.namensSchluessel(), formular);
    }
}

FormularTabelle::~FormularTabelle() { FunktionsTrace trace("checkORLU::FormularTabelle::~FormularTabelle"); }

Formular FormularTabelle::findByJahrAndSortId(const Veranlagungszeitraum& zeitraum, uint32_t sortId) const {
    FunktionsTrace trace("checkORLU::FormularTabelle::findByJahrAndSortId");
    // The sort id alone would be ambiguous: 77001 occurs in 2008, 2009 and 2010, so the year is
    // part of the key.
    const auto it = formulareNachSchluessel.find(FormularKey(zeitraum.getJahr(), sortId));
    return it == formulareNachSchluessel.end() ? Formular() : it->second;
}

std::vector<Formular> FormularTabelle::findByJahrAndUnterfallArt(const Veranlagungszeitraum& zeitraum,
                                                                 const Unterfallart& unterfallart) const {
    FunktionsTrace trace("checkORLU::FormularTabelle::findByJahrAndUnterfallArt");
    std::vector<Formular> ergebnis;
    const auto jahr = formulareNachJahr.find(zeitraum.getJahr());
    if (jahr == formulareNachJahr.end()) return ergebnis;
    std::copy_if(jahr->second.begin(), jahr->second.end(), std::back_inserter(ergebnis),
                 [&](const Formular& formular) { return passtZu(formular, unterfallart); });
    return ergebnis;
}

std::set<Unterfallart> FormularTabelle::getSupportedUnterfallArten() const {
    std::set<Unterfallart> ergebnis;
    // Several forms share a sub-type and the set folds the repeats: the present six rows all carry
    // 77 and give one element.
    for (const auto& eintrag : formulareNachSchluessel) ergebnis.insert(Unterfallart(eintrag.second.unterfallArt));
    return ergebnis;
}

std::vector<Veranlagungszeitraum> FormularTabelle::getSupportedVeranlagungszeitraeume(
    const Unterfallart& unterfallart) const {
    FunktionsTrace trace("checkORLU::FormularTabelle::getSupportedVeranlagungszeitraeume");
    std::vector<Veranlagungszeitraum> ergebnis;
    for (const auto& jahr : formulareNachJahr) {
        for (const Formular& formular : jahr.second) {
            // With the present rows, sub-type 77 yields 2008, 2008, 2009, 2009, 2010, 2010. A
            // caller that needs distinct years has to drop the repeats.
            if (passtZu(formular, unterfallart)) ergebnis.emplace_back(formular.Jahr, "YYYY");
        }
    }
    return ergebnis;
}

bool FormularTabelle::checkByJahrAndUnterfallArt(const Veranlagungszeitraum& zeitraum,
                                                 const Unterfallart& unterfallart) const {
    FunktionsTrace trace("checkORLU::FormularTabelle::checkByJahrAndUnterfallArt");
    const auto jahr = formulareNachJahr.find(zeitraum.getJahr());
    if (jahr == formulareNachJahr.end()) return false;
    // Stops at the first match and builds no list, unlike findByJahrAndUnterfallArt, which applies
    // the same test.
    return std::any_of(jahr->second.begin(), jahr->second.end(),
                       [&](const Formular& formular) { return passtZu(formular, unterfallart); });
}

bool FormularTabelle::checkByUnterfallArt(const Unterfallart& unterfallart) const {
    FunktionsTrace trace("checkORLU::FormularTabelle::checkByUnterfallArt");
    // The outer search runs over the years and the inner one over the forms of a year; the first
    // match ends both.
    return std::any_of(formulareNachJahr.begin(), formulareNachJahr.end(), [&](const auto& jahr) {
        return std::any_of(jahr.second.begin(), jahr.second.end(),
                           [&](const Formular& formular) { return passtZu(formular, unterfallart); });
    });
}

std::string FormularTabelle::findVordruckNameByJahrAndSortId(const Veranlagungszeitraum& zeitraum,
                                                             uint32_t sortId) const {
    FunktionsTrace trace("checkORLU::FormularTabelle::findVordruckNameByJahrAndSortId");
    // For an unknown form this reads the name of a default Formular, which is how the empty result
    // comes about.
    return findByJahrAndSortId(zeitraum, sortId).getVordruckName();
}

}  // namespace checkORLU
