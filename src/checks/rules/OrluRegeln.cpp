#include "checks/rules/OrluRegeln.h"

namespace checkORLU {

// The rule sets are not built yet; until then no rule reports.
void pruefeOrluRegeln(kesu::data::KESUSteuerFallBase&, const OrdnungsBegriffSatz&,
                      const kesu::kesuplugin::Veranlagungszeitraum&, kesu::data::FehlerSammler&, int32_t&) {}

}  // namespace checkORLU
