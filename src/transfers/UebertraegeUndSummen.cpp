#include "transfers/UebertraegeUndSummen.h"

namespace checkORLU {

// The transfers are not built yet; until then nothing is written.
bool fuegeUebertraegeUndSummenEin(kesu::data::KESUSteuerFallBase&, const kesu::kesuplugin::Veranlagungszeitraum&) {
    return true;
}

}  // namespace checkORLU
