#include "checks/rules/RegelnAnlageverzeichnis.h"

namespace checkORLU {

// Not built yet; until then this rule set reports nothing.
void pruefeRegelnAnlageverzeichnis(kesu::data::KESUSteuerFallBase&, const OrdnungsBegriffSatz&,
                                   const kesu::kesuplugin::Veranlagungszeitraum&, kesu::data::FehlerSammler&, int32_t&) {}

}  // namespace checkORLU
