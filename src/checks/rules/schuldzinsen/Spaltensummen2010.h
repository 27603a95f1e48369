#pragma once
// From 2010: a column of the asset schedule with a detail entry in some row
// must have its total in row 1.
#include "checks/rules/Formularlauf.h"

namespace checkORLU {

void pruefeSpaltensummen2010(const Formularlauf& lauf);

}  // namespace checkORLU
