/*
 * Answers which form a field belongs to, which forms a year has and what metadata a field carries,
 * by joining the lookup tables held as members. A field name leads to sort ids in feldTabelle, and
 * a sort id with the year leads to a form in formularTabelle; hatFormular and the metadata query
 * both go through getFormular. The metadata itself comes from kennzahlTabelle. A single instance
 * is created on first request and handed to the unload clean-up.
 */
#include "fieldinfo/FeldInfoServiceErweiterungImpl.h"

#include <algorithm>
#include <memory>

#include "fieldinfo/KennzahlAufbau.h"
#include "frame/Entladen.h"
#include "frame/Logging.h"
#include "kesu/data/Label.h"

namespace checkORLU::feldinfo {

using kesu::kesuplugin::Unterfallart;
using kesu::kesuplugin::Veranlagungszeitraum;
using kesu::pluginbasis::intern::schreibeLogZeile;

namespace {

// The lambda captures both arguments by reference, so it may only run before this function
// returns.
void notiere(const char* text, const std::string& feldkennung) {
    schreibeLogZeile(KESU_LOG_INFO, [&](std::ostream& zeile) { zeile << text << feldkennung; });
}

}  // namespace

bool FeldInfoServiceErweiterungImpl::getFormular(const Unterfallart& unterfallart, const Veranlagungszeitraum& zeitraum,
                                                 const std::string& feldName, kesu::common::Formular& formular) const {
    bool gefunden = false;
    // The loop does not stop at a hit: if several sort ids pass the tests, the last one determines
    // the caller's form. Rejected pairs leave it untouched.
    for (const auto& paar : feldTabelle.findVordruckSortIdByFeldkennung(zeitraum, {feldName})) {
        if (paar.first != feldName) continue;
        const Formular eigenes = formularTabelle.findByJahrAndSortId(zeitraum, paar.second);
        // The table answers a default form (year 0) when it has none.
        if (eigenes.Jahr != zeitraum.getJahr() || eigenes.sortId != paar.second) continue;
        if (eigenes.unterfallArt != unterfallart.getCode()) continue;
        formular = kesu::common::Formular(zeitraum, unterfallart, eigenes.vordruckName, eigenes.sortId,
                                          eigenes.zusatzwert1, eigenes.zusatzwert2);
        gefunden = true;
    }
    return gefunden;
}

bool FeldInfoServiceErweiterungImpl::hatFormular(const Unterfallart& unterfallart, const Veranlagungszeitraum& zeitraum,
                                                 const std::string& feldName) const {
    // Needed only as a target for getFormular; the caller learns just whether a form was found.
    kesu::common::Formular verworfen;
    return getFormular(unterfallart, zeitraum, feldName, verworfen);
}

std::vector<kesu::common::Formular> FeldInfoServiceErweiterungImpl::getFormulare(
    const Unterfallart& unterfallart, const Veranlagungszeitraum& zeitraum) const {
    std::vector<kesu::common::Formular> formulare;
    for (const Formular& eigenes : formularTabelle.findByJahrAndUnterfallArt(zeitraum, unterfallart)) {
        // The last two values are fixed at 1 and 0 here, whereas getFormular takes them from the
        // table record.
        formulare.emplace_back(zeitraum, unterfallart, eigenes.vordruckName, eigenes.sortId, 1, 0);
    }
    // Stable, so forms that compare equal keep the order in which the table returned them.
    std::stable_sort(formulare.begin(), formulare.end());
    return formulare;
}

std::string FeldInfoServiceErweiterungImpl::getFormularLabel(const Unterfallart& unterfallart,
                                                             const Veranlagungszeitraum& zeitraum) const {
    return kesu::data::getLabel(unterfallart.getName(), zeitraum.getText());
}

bool FeldInfoServiceErweiterungImpl::getKennzahlMetaInformation(const Unterfallart& unterfallart,
                                                                const Veranlagungszeitraum& zeitraum,
                                                                const kesu::kesubasis::FeldSchluessel& schluessel,
                                                                kesu::kesuplugin::iface::IKennzahlMetaInformation& meta) const {
    const std::string& feldkennung = schluessel.getFeldkennung();
    // An instance number of 0 counts as the first instance, so 0 and 1 ask for the same records.
    // The row below is treated the same way.
    const uint32_t lfdNr = schluessel.getLfdNr() == 0 ? 1u : static_cast<uint32_t>(schluessel.getLfdNr());
    // The form is only noted; the metadata does not depend on the sub-type.
    if (!hatFormular(unterfallart, zeitraum, feldkennung)) notiere("Kein Formular zu FeldName gefunden: ", feldkennung);
    const std::vector<Kennzahl> kennzahlen = kennzahlTabelle.findAllByJahrFeldLfdNrVordruck(zeitraum, lfdNr, feldkennung);
    // Leaves before the first write to meta, which keeps the caller's object unchanged when there
    // is no record.
    if (kennzahlen.empty()) return false;
    // The first record serves as the fallback and a record for the requested row is then filled
    // over it. With records for rows 1 and 3, a request for row 3 ends with the record of row 3,
    // while row 5 keeps the first one.
    fillKennzahlMetaInformation(kennzahlen.front(), meta);
    const int32_t zeile = schluessel.getZeile() == 0 ? 1 : schluessel.getZeile();
    const auto zurZeile = std::find_if(kennzahlen.begin(), kennzahlen.end(),
                                       [zeile](const Kennzahl& k) { return k.getZeilenindex() == zeile; });
    if (zurZeile != kennzahlen.end()) fillKennzahlMetaInformation(*zurZeile, meta);
    // The branch that clears the codes is reached only when the field has a form. It reads the row
    // index back from meta, so it must stay after both fills.
    if (!hatFormular(unterfallart, zeitraum, feldkennung)) {
        notiere("Keine Formular zu FeldName gefunden: ", feldkennung);
    } else if (zeile != 1 && meta.getZeilenindex() != static_cast<uint32_t>(zeile)) {
        // The codes of the paper form belong to the stored row only.
        meta.setSachbereich("");
        meta.setUntersachbereich("");
        meta.setKennzahl("");
    }
    return true;
}

namespace {

// Only the unload clean-up ends the instance; no static destructor competes with it.
FeldInfoServiceErweiterungImpl* instanz = nullptr;

// Resetting the pointer makes a repeated call harmless, as deleting a null pointer does nothing.
void loescheInstanz() {
    delete instanz;
    instanz = nullptr;
}

// The unique_ptr owns the object until the clean-up is registered: if registration throws, the
// object is freed and instanz stays null. Only then does ownership pass to the global pointer that
// loescheInstanz deletes.
FeldInfoServiceErweiterungImpl* erzeugeInstanz() {
    auto neu = std::make_unique<FeldInfoServiceErweiterungImpl>();
    kesu::pluginbasis::intern::beimEntladen(&loescheInstanz);
    instanz = neu.release();
    return instanz;
}

}  // namespace

FeldInfoServiceErweiterungImpl& getFeldInfoServiceInstance() {
    // If creation throws, the static counts as not initialised and the next call tries again.
    static FeldInfoServiceErweiterungImpl* const einmal = erzeugeInstanz();
    return *einmal;
}

}  // namespace checkORLU::feldinfo

namespace kesu::kesuplugin {

std::ostream& operator<<(std::ostream& out, const Veranlagungszeitraum& zeitraum) { return out << zeitraum.getText(); }

}  // namespace kesu::kesuplugin
