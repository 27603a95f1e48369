#pragma once
#include "base/Verarbeitungsinformationsservice.h"

namespace kesu::checkORLU::intern {

// The plug-in's option store; the factory sets its values.
class CheckOrluVerarbeitungsinformationsservice : public pluginbasis::intern::Verarbeitungsinformationsservice {};

}  // namespace kesu::checkORLU::intern
