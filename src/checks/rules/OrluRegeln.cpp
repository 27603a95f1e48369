/*
 * Runs the three rule sets one after the other on the same case, sink and error flag.
 */
#include "checks/rules/OrluRegeln.h"

#include "checks/rules/anlageverzeichnis/RegelnAnlageverzeichnis.h"
#include "checks/rules/hauptvordruck/RegelnHauptvordruck.h"
#include "checks/rules/schuldzinsen/RegelnSchuldzinsen.h"

namespace checkORLU {

void pruefeOrluRegeln(kesu::data::KESUSteuerFallBase& steuerFall, const OrdnungsBegriffSatz& satz,
                      const kesu::kesuplugin::Veranlagungszeitraum& veranlagungszeitraum,
                      kesu::data::FehlerSammler& fehlerSammler, int32_t& fehlerFlag) {
    // No result is looked at between the calls, so a flag raised by one set does not keep the next
    // from running.
    pruefeRegelnHauptvordruck(steuerFall, satz, veranlagungszeitraum, fehlerSammler, fehlerFlag);
    pruefeRegelnAnlageverzeichnis(steuerFall, satz, veranlagungszeitraum, fehlerSammler, fehlerFlag);
    pruefeRegelnSchuldzinsen(steuerFall, satz, veranlagungszeitraum, fehlerSammler, fehlerFlag);
}

}  // namespace checkORLU
