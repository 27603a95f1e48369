#pragma once
// From 2010: a column of the asset schedule with a detail entry in some row
// must have its total in row 1.
#include "checks/rules/SchuldzinsenLauf.h"

namespace checkORLU {

void pruefeSpaltensummen2010(const SchuldzinsenLauf& lauf);

}  // namespace checkORLU
