#pragma once
// The formal check: brings field values into the form the later phases expect.
#include <cstdint>
#include <string>

#include "checks/OrdnungsBegriffSatz.h"
#include "hostapi/Unterfallart.h"
#include "hostapi/Veranlagungszeitraum.h"
#include "kesu/data/Forward.h"

namespace checkORLU {

// Always 0. The block and the header field are not read; jahrText is the
// run's year buffer.
int32_t formalePlausipruefung(kesu::data::KESUSteuerFallBase& steuerFall,
                              const kesu::kesuplugin::Unterfallart& unterfallart,
                              const kesu::kesuplugin::Veranlagungszeitraum& veranlagungszeitraum,
                              const OrdnungsBegriffSatz& satz, const std::string& jahrText,
                              const std::string& vorsatzFeld);

}  // namespace checkORLU
