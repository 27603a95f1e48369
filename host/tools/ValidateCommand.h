#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "kesu/kesuplugin/PluginBibliothek.h"

namespace orluhost {

// `validate [--json] [--log LEVELS] CASE.json`: validates the case with the
// plug-in's validation service and prints the result, the findings, every
// value written into the case and the log lines of the chosen levels.
// Returns 0 for a clean case, 1 with findings, 2 for a bad call or case file,
// 3 when the validation let an exception through.
int validiere(const kesu::kesuplugin::PluginBibliothek& bibliothek, const std::vector<std::string>& argumente,
              std::ostream& out, std::ostream& err);

}  // namespace orluhost
