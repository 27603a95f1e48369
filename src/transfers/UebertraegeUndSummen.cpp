/*
 * Walks through the ORLU form instances of a case, choosing the asset-schedule transfers by year
 * and then running those of the main form. With no instance the loop does nothing and the result
 * is still true.
 */
#include "transfers/UebertraegeUndSummen.h"

#include <cstdint>
#include <memory>
#include <string>

#include "base/Conversions.h"
#include "checks/FeldZugriff.h"
#include "checks/OrdnungsBegriffSatz.h"
#include "frame/Logging.h"
#include "kesu/data/KESUSteuerFallBase.h"
#include "transfers/UebertraegeAnlageverzeichnis.h"
#include "transfers/UebertraegeAnlageverzeichnis2005.h"
#include "transfers/UebertraegeHauptvordruck.h"

namespace checkORLU {

bool fuegeUebertraegeUndSummenEin(kesu::data::KESUSteuerFallBase& steuerFall,
                                  const kesu::kesuplugin::Veranlagungszeitraum& veranlagungszeitraum) {
    const int32_t jahr = veranlagungszeitraum.getJahr();
    // Owned here and lent by reference to the transfers, so one record serves all instances.
    const std::unique_ptr<OrdnungsBegriffSatz> satz = erzeugeOrdnungsBegriffSatz(steuerFall);
    const std::string jahrText = kesu::util::intToString(jahr);
    const int32_t anzahl = steuerFall.getVordruckAnzahl(kesu::kesubasis::VordruckId("ORLU"));
    for (int32_t i = 1; i <= anzahl; ++i) {
        const std::string lfdNr = lfdNrText(static_cast<uint32_t>(i));
        // The schedule first: the depreciation lines it fills are part of the
        // total of the expenses and of the profit that the main form computes.
        if (jahr == 2005) uebertraegeAnlageverzeichnis2005(*satz, jahrText, lfdNr);
        // The two schedule layouts exclude each other, and a year before 2005 gets neither.
        if (jahr >= 2006) uebertraegeAnlageverzeichnis(*satz, jahrText, lfdNr);
        uebertraegeHauptvordruck(*satz, jahrText, lfdNr);
    }
    // The literal is split after \xFC because a hex escape takes in every hex digit that follows,
    // and the b would become part of it.
    kesu::pluginbasis::intern::schreibeLogZeile(
        KESU_LOG_DEBUG, "Plausi Jahressteuern: Ende: \xFC" "bertr\xE4ge und Summen einf\xFCgen ORLU");
    return true;
}

}  // namespace checkORLU
