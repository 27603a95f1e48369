#pragma once
// Balances of the asset schedule: each group's book value at the end against
// start plus additions less depreciation and disposals, and the total
// depreciation of the pool items against its parts. All in row 01.
#include "checks/rules/Formularlauf.h"

namespace checkORLU {

void pruefeBestaende(const Formularlauf& lauf);

}  // namespace checkORLU
