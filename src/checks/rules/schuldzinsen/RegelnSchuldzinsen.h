#pragma once
// Rule set: the interest-on-debts sheet, and from 2010 the presence pairs and column totals.
#include <cstdint>

#include "checks/OrdnungsBegriffSatz.h"
#include "hostapi/Veranlagungszeitraum.h"
#include "kesu/data/Forward.h"

namespace checkORLU {

void pruefeRegelnSchuldzinsen(kesu::data::KESUSteuerFallBase& steuerFall, const OrdnungsBegriffSatz& satz,
                              const kesu::kesuplugin::Veranlagungszeitraum& veranlagungszeitraum,
                              kesu::data::FehlerSammler& fehlerSammler, int32_t& fehlerFlag);

}  // namespace checkORLU
