#pragma once
// The tax numbers of every ORLU form instance, in the notation of their Bundesland.
#include <string>

#include "checks/OrdnungsBegriffSatz.h"
#include "kesu/data/Forward.h"

namespace checkORLU {

// 6000012 from the case's tax number when it is in the nationwide form, and
// 6000027 from 6000026 when 6000027 is still absent.
void fuegeSteuernummernEin(kesu::data::KESUSteuerFallBase& steuerFall, const OrdnungsBegriffSatz& satz,
                           const std::string& jahrText);

}  // namespace checkORLU
