#pragma once
// Loads the built plug-in library the way the host does.
#include <memory>
#include <string>

#include "kesu/kesuplugin/PluginBibliothek.h"

namespace orlutest {

// The plug-in library built beside the test program.
std::string pluginPfad();

// One loaded instance for the whole test program, so per-process state
// (the validation service) behaves as in the host.
const kesu::kesuplugin::PluginBibliothek& geladenesPlugin();

template <typename F>
F pluginExport(const std::string& name) {
    return geladenesPlugin().exportAls<F>(name);
}

}  // namespace orlutest
