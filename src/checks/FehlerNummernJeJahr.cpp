/*
 * Pairs the comparison a sum check uses in a year with the error number of that year's band, or
 * yields nothing when either is absent.
 */
#include "checks/FehlerNummernJeJahr.h"

#include "checks/Toleranz.h"

namespace checkORLU {

Toleranzvergleich toleranzImJahr(int32_t jahr) {
    if (jahr < 2005) return nullptr;
    return jahr <= 2006 ? annaeherndAlt : annaehernd;
}

std::optional<Summenvergleich> summenvergleichImJahr(const FehlerNummernJeJahr& nummern, int32_t jahr) {
    const Toleranzvergleich toleranz = toleranzImJahr(jahr);
    const uint32_t fehlerNummer = fehlerNummerImJahr(nummern, jahr);
    // Both tests are needed: for 2004 fehlerNummerImJahr still gives the first band's number, and
    // only the null tolerance rules the check out.
    if (toleranz == nullptr || fehlerNummer == kNichtGeprueft) return std::nullopt;
    return Summenvergleich{toleranz, fehlerNummer};
}

}  // namespace checkORLU
