/*
 * Answers lookups between field keys and form sort ids from one process-wide index that leads from
 * year to key to records. Constructing the first FeldTabelle fills the index from the generated
 * data; the lookups are const and only read it. Each lookup first fetches the year's keys through
 * schluesselDesJahres and returns an empty result when the year is absent.
 */
#include "fieldinfo/FeldTabelle.h"

#include "base/Conversions.h"
#include "fieldinfo/FeldDaten.h"
#include "frame/FunktionsTrace.h"
#include "kesu/common/Formular.h"

namespace checkORLU {

using kesu::kesuplugin::Veranlagungszeitraum;
using kesu::pluginbasis::intern::FunktionsTrace;

namespace {

using SchluesselIndex = std::map<std::string, std::vector<const FeldSatz*>>;

// Empty from load until the first table is built; then every record of
// every year, until unload.
std::map<int32_t, SchluesselIndex> feldIndex;

// Stores pointers into the generated data, not copies, so those records must outlive the index.
// Records that share a key keep their data order. The result is always true and only gives the
// static in the constructor a value to be initialised with.
bool fuelleIndex() {
    const FeldDaten& daten = getFeldDaten();
    for (int32_t j = 0; j < daten.jahrAnzahl; ++j) {
        const FeldJahrEintrag& jahr = daten.jahre[j];
        for (int32_t i = 0; i < jahr.anzahl; ++i) {
            const FeldSatz* satz = jahr.saetze[i];
            // Both subscripts create what is missing, so a year gets its entry with its first
            // record. A year without records has no entry and looks the same as an unknown year.
            feldIndex[jahr.jahr][satz->feldkennung].push_back(satz);
        }
    }
    return true;
}

// The year's keys, or none when the index does not hold the year.
const SchluesselIndex* schluesselDesJahres(const Veranlagungszeitraum& zeitraum) {
    // Uses find because a subscript would add an empty year to the shared map on a mere query.
    const auto jahr = feldIndex.find(zeitraum.getJahr());
    return jahr == feldIndex.end() ? nullptr : &jahr->second;
}

}  // namespace

FeldTabelle::FeldTabelle() {
    FunktionsTrace trace("checkORLU::FeldTabelle::FeldTabelle");
    // Filled once, under the thread-safe start of a local static: a second
    // table must neither race the first nor add every record again.
    static const bool gefuellt = fuelleIndex();
    (void)gefuellt;
}

FeldTabelle::~FeldTabelle() { FunktionsTrace trace("checkORLU::FeldTabelle::~FeldTabelle"); }

std::vector<std::pair<std::string, uint32_t>> FeldTabelle::findVordruckSortIdByFeldkennung(
    const Veranlagungszeitraum& zeitraum, const std::set<std::string>& feldkennungen) const {
    FunktionsTrace trace("checkORLU::FeldTabelle::findVordruckSortIdByFeldkennung");
    std::vector<std::pair<std::string, uint32_t>> ergebnis;
    const SchluesselIndex* schluessel = schluesselDesJahres(zeitraum);
    if (schluessel == nullptr) return ergebnis;
    // The set yields its keys ascending and without repeats, which gives the result its order. A
    // key with records for two forms contributes two neighbouring pairs.
    for (const std::string& feldkennung : feldkennungen) {
        const auto eintrag = schluessel->find(feldkennung);
        if (eintrag == schluessel->end()) continue;
        for (const FeldSatz* satz : eintrag->second) {
            ergebnis.emplace_back(satz->feldkennung, static_cast<uint32_t>(satz->sortId));
        }
    }
    return ergebnis;
}

std::vector<std::string> FeldTabelle::findFelderByJahrAndVordruckIndex(const Veranlagungszeitraum& zeitraum,
                                                                       const kesu::common::Formular& formular) const {
    FunktionsTrace trace("checkORLU::FeldTabelle::findFelderByJahrAndVordruckIndex");
    std::vector<std::string> ergebnis;
    const SchluesselIndex* schluessel = schluesselDesJahres(zeitraum);
    if (schluessel == nullptr) return ergebnis;
    for (const auto& eintrag : *schluessel) {
        for (const FeldSatz* satz : eintrag.second) {
            // The index has no path from a form to its keys, so all records of the year are
            // scanned.
            if (static_cast<uint32_t>(satz->sortId) == formular.getSortId()) ergebnis.push_back(eintrag.first);
        }
    }
    return ergebnis;
}

std::map<FeldJahrKey, Feld> FeldTabelle::findFelderByFeldkennungUndSortId(
    const Veranlagungszeitraum& zeitraum, const std::vector<std::pair<std::string, uint32_t>>& paare) const {
    std::map<FeldJahrKey, Feld> ergebnis;
    const SchluesselIndex* schluessel = schluesselDesJahres(zeitraum);
    if (schluessel == nullptr) return ergebnis;
    for (const auto& paar : paare) {
        const auto eintrag = schluessel->find(paar.first);
        if (eintrag == schluessel->end()) continue;
        for (const FeldSatz* satz : eintrag->second) {
            // One key may have records for several forms, so the sort id picks the right one. A
            // pair whose key exists only under another sort id adds nothing.
            if (static_cast<uint32_t>(satz->sortId) != paar.second) continue;
            Feld feld(kesu::util::intToString(zeitraum.getJahr()), satz->feldkennung);
            feld.sortId = paar.second;
            ergebnis.insert_or_assign(feld.getFeldJahrKey(), feld);
        }
    }
    return ergebnis;
}

}  // namespace checkORLU
