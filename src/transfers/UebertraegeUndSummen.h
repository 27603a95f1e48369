#pragma once
// The transfers and totals that complete a case before the rules run.
#include "hostapi/Veranlagungszeitraum.h"
#include "kesu/data/Forward.h"

namespace checkORLU {

// Always true; writes only into fields that are still absent.
bool fuegeUebertraegeUndSummenEin(kesu::data::KESUSteuerFallBase& steuerFall,
                                  const kesu::kesuplugin::Veranlagungszeitraum& veranlagungszeitraum);

}  // namespace checkORLU
