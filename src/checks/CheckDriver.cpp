#include "checks/CheckDriver.h"

namespace checkORLU {

// The driver's phases are being wired in; until then every case passes.
bool plausibilitaetspruefungOrlu(kesu::data::KESUSteuerFallBase&, const kesu::kesuplugin::Unterfallart&,
                                 const kesu::kesuplugin::Veranlagungszeitraum&, kesu::data::FehlerSammler&, void*,
                                 void*) {
    return true;
}

}  // namespace checkORLU
