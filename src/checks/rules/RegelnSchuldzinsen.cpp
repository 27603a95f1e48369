#include "checks/rules/RegelnSchuldzinsen.h"

namespace checkORLU {

// Not built yet; until then this rule set reports nothing.
void pruefeRegelnSchuldzinsen(kesu::data::KESUSteuerFallBase&, const OrdnungsBegriffSatz&,
                              const kesu::kesuplugin::Veranlagungszeitraum&, kesu::data::FehlerSammler&, int32_t&) {}

}  // namespace checkORLU
