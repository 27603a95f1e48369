/*
 * Drives the main form's rule groups over a tax case: a preliminary group once on instance 1, then
 * three groups for each form instance in turn. Every pass gets its own Durchlauf, built over the
 * same collector and error flag and differing in the instance number alone.
 */
#include "checks/rules/hauptvordruck/RegelnHauptvordruck.h"

#include "checks/rules/hauptvordruck/HauptvordruckBegriffe.h"
#include "checks/rules/hauptvordruck/RegelnAusgabenUndGewinn.h"
#include "checks/rules/hauptvordruck/RegelnKopfUndEinnahmen.h"
#include "checks/rules/hauptvordruck/RegelnRuecklagenUndAbzuege.h"
#include "kesu/data/KESUSteuerFallBase.h"

namespace checkORLU {

void pruefeRegelnHauptvordruck(kesu::data::KESUSteuerFallBase& steuerFall, const OrdnungsBegriffSatz& satz,
                               const kesu::kesuplugin::Veranlagungszeitraum& veranlagungszeitraum,
                               kesu::data::FehlerSammler& fehlerSammler, int32_t& fehlerFlag) {
    using namespace hauptvordruck;
    // Kept out of the loop, so that a case with three instances runs these checks once and not
    // three times.
    pruefeVorspann(Durchlauf(steuerFall, satz, veranlagungszeitraum, fehlerSammler, fehlerFlag, 1));
    int32_t anzahl = steuerFall.getVordruckAnzahl(kesu::kesubasis::VordruckId("ORLU"));
    // A case without a form instance still gets one pass, on instance 1.
    if (anzahl == 0) anzahl = 1;
    for (int32_t lfdNr = 1; lfdNr <= anzahl; ++lfdNr) {
        const Durchlauf d(steuerFall, satz, veranlagungszeitraum, fehlerSammler, fehlerFlag, lfdNr);
        pruefeKopfUndEinnahmen(d);
        pruefeAusgabenUndGewinn(d);
        pruefeRuecklagenUndAbzuege(d);
    }
}

}  // namespace checkORLU
