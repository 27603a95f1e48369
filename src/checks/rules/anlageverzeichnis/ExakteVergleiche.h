#pragma once
// Comparisons of the asset schedule in the case's exact decimal amounts, asked
// of the case and reported to the sink argument directly.
#include "checks/rules/Formularlauf.h"

namespace checkORLU {

// From 2010: each column total of the intangible assets (group 8) is given
// when its column holds an amount, and equals the column's sum to the cent.
void pruefeImmaterielleSummen(const Formularlauf& lauf);

// From 2009: the total depreciation of the pool items equals the release of
// pool items on the main form.
void pruefeSammelpostenGegenHauptvordruck(const Formularlauf& lauf);

}  // namespace checkORLU
