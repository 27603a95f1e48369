#pragma once
// Installs a logger as the calling thread's plug-in logger for one scope.
#include "kesu/tools/LoggerImEinsatz.h"

namespace orlutest {

using LoggerImEinsatz = kesu::tools::LoggerImEinsatz;

}  // namespace orlutest
