#pragma once
// The main form's rules on the expenses, their total, the profit and, from
// 2010, the corrections that lead to the taxable profit.
#include "checks/rules/hauptvordruck/HauptvordruckBegriffe.h"

namespace checkORLU::hauptvordruck {

void pruefeAusgabenUndGewinn(const Durchlauf& d);

}  // namespace checkORLU::hauptvordruck
