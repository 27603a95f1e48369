#include "checks/FehlerNummernJeJahr.h"

#include "checks/Toleranz.h"

namespace checkORLU {

std::optional<Summenvergleich> summenvergleichImJahr(const FehlerNummernJeJahr& nummern, int32_t jahr) {
    const uint32_t fehlerNummer = fehlerNummerImJahr(nummern, jahr);
    if (jahr < 2005 || fehlerNummer == kNichtGeprueft) return std::nullopt;
    return Summenvergleich{jahr <= 2006 ? annaeherndAlt : annaehernd, fehlerNummer};
}

}  // namespace checkORLU
