#pragma once
// The main form's rules on reserves and compensating items, the investment
// deduction amounts, the threshold of the interest on debts with the
// withdrawals, and the amounts carried between the form and its schedules.
#include "checks/rules/hauptvordruck/HauptvordruckBegriffe.h"

namespace checkORLU::hauptvordruck {

void pruefeRuecklagenUndAbzuege(const Durchlauf& d);

}  // namespace checkORLU::hauptvordruck
