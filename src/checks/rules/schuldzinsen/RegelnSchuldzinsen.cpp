#include "checks/rules/schuldzinsen/RegelnSchuldzinsen.h"

#include <string>

#include "base/NumberTexts.h"
#include "checks/FeldZugriff.h"
#include "checks/rules/schuldzinsen/Paarregeln2010.h"
#include "checks/rules/SchuldzinsenLauf.h"
#include "checks/rules/schuldzinsen/Schuldzinsenblatt.h"
#include "checks/rules/schuldzinsen/Spaltensummen2010.h"
#include "kesu/data/KESUSteuerFallBase.h"
#include "kesu/kesubasis/VordruckId.h"

namespace checkORLU {
namespace {

struct Regelfamilie {
    int32_t vonJahr;
    void (*pruefe)(const SchuldzinsenLauf&);
};

// In the order in which they run for each form instance.
constexpr Regelfamilie kFamilien[] = {
    {kAlleJahre, pruefeSchuldzinsenblatt},
    {2010, pruefeErstePaare2010},
    {2010, pruefeSpaltensummen2010},
    {2010, pruefeLetztePaare2010},
};

}  // namespace

void pruefeRegelnSchuldzinsen(kesu::data::KESUSteuerFallBase& steuerFall, const OrdnungsBegriffSatz& satz,
                              const kesu::kesuplugin::Veranlagungszeitraum& veranlagungszeitraum,
                              kesu::data::FehlerSammler& fehlerSammler, int32_t& fehlerFlag) {
    const std::string& jahrText = veranlagungszeitraum.getText();
    const int32_t jahr = kesu::util::atoiString(jahrText);
    const int32_t anzahl = steuerFall.getVordruckAnzahl(kesu::kesubasis::VordruckId("ORLU"));
    for (int32_t lfdNr = 1; lfdNr <= anzahl; ++lfdNr) {
        const SchuldzinsenLauf lauf{steuerFall, satz.daten(), jahrText, jahr, fehlerSammler, fehlerFlag, lfdNr,
                                    lfdNrText(static_cast<uint32_t>(lfdNr))};
        for (const Regelfamilie& familie : kFamilien) {
            if (jahr >= familie.vonJahr) familie.pruefe(lauf);
        }
    }
}

}  // namespace checkORLU
