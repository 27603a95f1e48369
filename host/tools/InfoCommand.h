#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "kesu/kesuplugin/PluginBibliothek.h"

namespace orluhost {

// orlu-host info YEAR [KEY] [--json]: the forms of the year and, with a key,
// the field's form and metadata, as the field-information service answers
// them. Returns the exit status: 0, or 2 for a bad call or an unsupported year.
int zeigeFeldInfo(const kesu::kesuplugin::PluginBibliothek& bibliothek, const std::vector<std::string>& args,
                  std::ostream& out, std::ostream& err);

}  // namespace orluhost
