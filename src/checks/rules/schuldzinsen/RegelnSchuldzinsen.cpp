/*
 * Applies the interest-on-debts rules to a case by passing pruefeFormular to the iteration over
 * the form instances. For each instance it goes through a table of rule families and calls those
 * whose years include the year of the run. A case of 2009 gets the interest sheet's checks alone,
 * one of 2010 all the families.
 */
#include "checks/rules/schuldzinsen/RegelnSchuldzinsen.h"

#include <string>

#include "checks/Jahre.h"
#include "checks/rules/Formularlauf.h"
#include "checks/rules/schuldzinsen/Paarregeln2010.h"
#include "checks/rules/schuldzinsen/Schuldzinsenblatt.h"
#include "checks/rules/schuldzinsen/Spaltensummen2010.h"

namespace checkORLU {
namespace {

struct Regelfamilie {
    Jahre jahre;
    void (*pruefe)(const Formularlauf&);
};

// In the order in which they run for each form instance.
constexpr Regelfamilie kFamilien[] = {
    {ALLE, pruefeSchuldzinsenblatt},
    {ab(2010), pruefeErstePaare2010},
    {ab(2010), pruefeSpaltensummen2010},
    {ab(2010), pruefeLetztePaare2010},
};

void pruefeFormular(const Formularlauf& lauf) {
    for (const Regelfamilie& familie : kFamilien) {
        // The pair rules do not look at the year themselves, so this test is what keeps them off
        // earlier cases.
        if (familie.jahre.enthaelt(lauf.jahr)) familie.pruefe(lauf);
    }
}

}  // namespace

void pruefeRegelnSchuldzinsen(kesu::data::KESUSteuerFallBase& steuerFall, const OrdnungsBegriffSatz& satz,
                              const kesu::kesuplugin::Veranlagungszeitraum& veranlagungszeitraum,
                              kesu::data::FehlerSammler& fehlerSammler, int32_t& fehlerFlag) {
    fuerJedesOrluFormular(steuerFall, satz, veranlagungszeitraum, fehlerSammler, fehlerFlag, pruefeFormular);
}

}  // namespace checkORLU
