#pragma once
// Group sums of the asset schedule: the summary fields in row 01 against the
// sum of the group totals they gather.
#include "checks/rules/Formularlauf.h"

namespace checkORLU {

void pruefeGruppensummen(const Formularlauf& lauf);

}  // namespace checkORLU
