#pragma once
// The plug-in's exports as the host calls them.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "kesu/kesuplugin/KesuPlugin.h"
#include "kesu/kesuplugin/PluginBibliothek.h"
#include "kesu/kesuplugin/iface/IService.h"

namespace orluhost {

using InitializeFn = bool (*)(kesu::kesuplugin::KesuPluginV1&);
using GetTypesFn = void (*)(std::vector<int32_t>&);
using FactoryFn = kesu::kesuplugin::iface::IService* (*)();

// The built plug-in beside this program, or the path given.
std::string pluginPfad(const std::string& angegeben);

// Looks an export up and fails with its name when the library lacks it.
template <typename F>
F holeExport(const kesu::kesuplugin::PluginBibliothek& bibliothek, const std::string& name) {
    F f = bibliothek.exportAls<F>(name);
    if (!f) throw std::runtime_error("the plug-in has no export " + name);
    return f;
}

}  // namespace orluhost
