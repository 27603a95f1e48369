#pragma once
// The rule phase of a check run: the three rule sets in order.
#include <cstdint>

#include "checks/OrdnungsBegriffSatz.h"
#include "hostapi/Veranlagungszeitraum.h"
#include "kesu/data/Forward.h"

namespace checkORLU {

// Every rule sets fehlerFlag to 1 before it reports; nothing resets it.
void pruefeOrluRegeln(kesu::data::KESUSteuerFallBase& steuerFall, const OrdnungsBegriffSatz& satz,
                      const kesu::kesuplugin::Veranlagungszeitraum& veranlagungszeitraum,
                      kesu::data::FehlerSammler& fehlerSammler, int32_t& fehlerFlag);

}  // namespace checkORLU
