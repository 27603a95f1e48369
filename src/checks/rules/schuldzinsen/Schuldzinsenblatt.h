#pragma once
// The checks of the interest-on-debts sheet, for one form instance, each
// under its own year gate.
#include "checks/rules/SchuldzinsenLauf.h"

namespace checkORLU {

void pruefeSchuldzinsenblatt(const SchuldzinsenLauf& lauf);

}  // namespace checkORLU
