#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "kesu/kesuplugin/PluginBibliothek.h"

namespace orluhost {

// orlu-host template YEAR [--out FILE]: writes the year's print template,
// inflated, to FILE or to out; returns the exit status.
int schreibeDruckvorlage(const kesu::kesuplugin::PluginBibliothek& bibliothek, const std::vector<std::string>& args,
                         std::ostream& out, std::ostream& err);

}  // namespace orluhost
