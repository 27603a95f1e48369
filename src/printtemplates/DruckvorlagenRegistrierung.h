#pragma once
// Registration of the print-template services with the host, one per year.
#include <cstdint>
#include <string>

#include "kesu/kesuplugin/KesuPlugin.h"

namespace checkORLU {

// One extension per supported year for sub-type 77.
void registriereDruckvorlagenErweiterungen(kesu::kesuplugin::KesuPluginV1& plugin);

// One active extension naming the factory export for (code, year).
void registriereDruckvorlagenErweiterung(kesu::kesuplugin::KesuPluginV1& plugin, int32_t code, int32_t jahr,
                                         const std::string& factoryName);

}  // namespace checkORLU
