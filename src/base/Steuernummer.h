#pragma once
// Tax numbers: from the nationwide thirteen-digit form to the notation of the Bundesland.
#include <string>

namespace kesu::pluginbasis::common {

// FFFF0BBBUUUUP in the layout of the Bundesland of FF; empty for the federal
// office and unknown prefixes. Shorter texts give shorter groups.
std::string steuernummerLandesformat(const std::string& steuernummer);

}  // namespace kesu::pluginbasis::common
