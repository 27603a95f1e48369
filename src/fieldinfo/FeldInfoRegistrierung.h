#pragma once
// Registration of the field-information service with the host.
#include "kesu/kesuplugin/KesuPlugin.h"

namespace checkORLU {

// Registers the sub-types and years the form table serves; always true.
bool registriereFeldInfoErweiterung(kesu::kesuplugin::KesuPluginV1& plugin);

}  // namespace checkORLU
