#pragma once
// The transfer blocks of the main form and of the interest-on-debts sheet.
#include <string>

#include "checks/OrdnungsBegriffSatz.h"

namespace checkORLU {

// Runs the main-form blocks in table order for one form instance; always true.
bool uebertraegeHauptvordruck(const OrdnungsBegriffSatz& satz, const std::string& jahr, const std::string& lfdNr);

}  // namespace checkORLU
