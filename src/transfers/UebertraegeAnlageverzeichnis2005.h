#pragma once
// The totals of the asset schedule in its layout of 2005 and their transfer
// into the main form.
#include <string>

#include "checks/OrdnungsBegriffSatz.h"

namespace checkORLU {

// Column totals, then the depreciation lines of the main form, for one form
// instance; always true.
bool uebertraegeAnlageverzeichnis2005(const OrdnungsBegriffSatz& satz, const std::string& jahr,
                                      const std::string& lfdNr);

}  // namespace checkORLU
