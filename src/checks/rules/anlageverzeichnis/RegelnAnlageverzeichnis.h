/*
 * Entry point of the asset schedule's rules: it runs them on the case's form instances in turn,
 * and findings go to the sink and the error flag.
 */
#pragma once
// Rule set: the asset schedule.
#include <cstdint>

#include "checks/OrdnungsBegriffSatz.h"
#include "hostapi/Veranlagungszeitraum.h"
#include "kesu/data/Forward.h"

namespace checkORLU {

void pruefeRegelnAnlageverzeichnis(kesu::data::KESUSteuerFallBase& steuerFall, const OrdnungsBegriffSatz& satz,
                                   const kesu::kesuplugin::Veranlagungszeitraum& veranlagungszeitraum,
                                   kesu::data::FehlerSammler& fehlerSammler, int32_t& fehlerFlag);

}  // namespace checkORLU
