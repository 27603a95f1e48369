#pragma once
// The checks of the interest-on-debts sheet, for one form instance, each
// under its own year gate.
#include "checks/rules/Formularlauf.h"

namespace checkORLU {

void pruefeSchuldzinsenblatt(const Formularlauf& lauf);

}  // namespace checkORLU
