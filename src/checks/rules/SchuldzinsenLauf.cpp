/*
 * Gives the interest-on-debts rules their presence test and two ways to report, both of which
 * raise the caller's error flag along with the findings.
 */
#include "checks/rules/SchuldzinsenLauf.h"

#include "checks/FeldZugriff.h"
#include "hostapi/FehlerId.h"
#include "hostapi/RegelKennung.h"
#include "kesu/data/FehlerSammler.h"
#include "kesu/data/KESUSteuerFallBase.h"

namespace checkORLU {

bool hat(const SchuldzinsenLauf& lauf, const std::string& feldkennung, int32_t zeile) {
    return lauf.steuerFall.hatFeld(feldkennung, lauf.lfdNr, zeile);
}

void meldeListe(const SchuldzinsenLauf& lauf, uint32_t fehlerNummer, std::initializer_list<const char*> feldkennungen) {
    // The run is const, but its flag is a reference, so this write reaches the caller's variable.
    lauf.fehlerFlag = 1;
    for (const char* feldkennung : feldkennungen) {
        meldeFehlerFeldliste(lauf.block, lauf.jahrText, feldkennung, "01", lauf.lfdNrText, fehlerNummer, 0);
    }
}

void meldeBenannt(const SchuldzinsenLauf& lauf, const std::string& regelName, uint32_t fehlerNummer,
                  const std::string& feldkennung) {
    lauf.fehlerFlag = 1;
    // The sink takes the instance as a number, the list report above as the text lfdNrText.
    lauf.fehlerSammler.addFeldFehler(kesu::kesubasis::RegelKennung(regelName), kesu::kesubasis::FehlerId(fehlerNummer),
                                     0, feldkennung, lauf.lfdNr, 1, "");
}

}  // namespace checkORLU
