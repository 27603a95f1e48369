#include "checks/rules/anlageverzeichnis/RegelnAnlageverzeichnis.h"

#include "checks/FeldZugriff.h"
#include "checks/Jahre.h"
#include "checks/rules/Formularlauf.h"
#include "checks/rules/anlageverzeichnis/Bestandsabgleich.h"
#include "checks/rules/anlageverzeichnis/ExakteVergleiche.h"
#include "checks/rules/anlageverzeichnis/Gruppensummen.h"
#include "checks/rules/anlageverzeichnis/Spaltensummen.h"
#include "checks/rules/anlageverzeichnis/Zeilenvollstaendigkeit.h"

namespace checkORLU {
namespace {

// The rows, totals and balances; the pool depreciation has its own years.
constexpr Jahre kZeilenUndSummen = ab(2006);

void pruefeFormular(const Formularlauf& lauf) {
    if (kZeilenUndSummen.enthaelt(lauf.jahr)) {
        for (int32_t zeile = 1; zeile <= kLetzteZeile; ++zeile) pruefeZeilenvollstaendigkeit(lauf, zeile);
        // The exact totals of group 8 stand in the place of that group's column totals.
        pruefeSpaltensummen(lauf, 1, 7);
        pruefeImmaterielleSummen(lauf);
        pruefeSpaltensummen(lauf, 9, 16);
        pruefeGruppensummen(lauf);
        pruefeBestaende(lauf);
    }
    pruefeSammelpostenGegenHauptvordruck(lauf);
}

}  // namespace

void pruefeRegelnAnlageverzeichnis(kesu::data::KESUSteuerFallBase& steuerFall, const OrdnungsBegriffSatz& satz,
                                   const kesu::kesuplugin::Veranlagungszeitraum& veranlagungszeitraum,
                                   kesu::data::FehlerSammler& fehlerSammler, int32_t& fehlerFlag) {
    fuerJedesOrluFormular(steuerFall, satz, veranlagungszeitraum, fehlerSammler, fehlerFlag, pruefeFormular);
}

}  // namespace checkORLU
