#pragma once
// The host's label of the forms of a sub-type in a period.
#include <string>

namespace kesu::data {

// "<sub-type> <period>", e.g. "77 2008".
std::string getLabel(const std::string& unterfallartName, const std::string& zeitraumText);

}  // namespace kesu::data
