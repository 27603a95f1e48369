#pragma once
// Row completeness of the asset schedule: a row with amounts needs its
// description.
#include <cstdint>

#include "checks/rules/Formularlauf.h"

namespace checkORLU {

// One row (1 to 99) of the form instance, the groups in table order, each in
// the years of its row rule.
void pruefeZeilenvollstaendigkeit(const Formularlauf& lauf, int32_t zeile);

}  // namespace checkORLU
