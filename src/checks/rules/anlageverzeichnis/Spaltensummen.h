#pragma once
// Column totals of the asset schedule: each total in row 01 against the sum
// of its column over the rows 01 to 99.
#include "checks/rules/Formularlauf.h"

namespace checkORLU {

// The totals of the groups vonGruppe to bisGruppe, in table order.
void pruefeSpaltensummen(const Formularlauf& lauf, int vonGruppe, int bisGruppe);

}  // namespace checkORLU
