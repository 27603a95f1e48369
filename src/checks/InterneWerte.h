#pragma once
// The internal values 0100070 to 0100076 that every check run past the header check writes.
#include <string>

#include "checks/OrdnungsBegriffSatz.h"
#include "kesu/data/Forward.h"

namespace checkORLU {

// Returns the value written to 0100070.
std::string setzeInterneWerte(kesu::data::KESUSteuerFallBase& steuerFall, const OrdnungsBegriffSatz& satz,
                              const std::string& jahrText);

}  // namespace checkORLU
