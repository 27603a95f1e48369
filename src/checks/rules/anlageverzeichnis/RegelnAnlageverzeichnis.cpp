#include "checks/rules/anlageverzeichnis/RegelnAnlageverzeichnis.h"

#include "base/NumberTexts.h"
#include "checks/FeldZugriff.h"
#include "checks/rules/Anlagelauf.h"
#include "checks/rules/anlageverzeichnis/Bestandsabgleich.h"
#include "checks/rules/anlageverzeichnis/ExakteVergleiche.h"
#include "checks/rules/anlageverzeichnis/Gruppensummen.h"
#include "checks/rules/anlageverzeichnis/Spaltensummen.h"
#include "checks/rules/anlageverzeichnis/Zeilenvollstaendigkeit.h"
#include "kesu/data/KESUSteuerFallBase.h"

namespace checkORLU {
namespace {

constexpr int32_t kAbJahr = 2006;
constexpr int32_t kLetzteZeile = 99;

void pruefeFormular(const Anlagelauf& lauf) {
    if (lauf.jahr >= kAbJahr) {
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
    const std::string& jahrText = veranlagungszeitraum.getText();
    const int32_t jahr = kesu::util::atoiString(jahrText);
    const int32_t anzahl = steuerFall.getVordruckAnzahl(kesu::kesubasis::VordruckId("ORLU"));
    for (int32_t lfdNr = 1; lfdNr <= anzahl; ++lfdNr) {
        pruefeFormular({steuerFall, fehlerSammler, satz.daten(), jahrText, jahr, lfdNr,
                        lfdNrText(static_cast<uint32_t>(lfdNr)), fehlerFlag});
    }
}

}  // namespace checkORLU
