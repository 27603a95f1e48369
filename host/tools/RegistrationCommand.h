#pragma once
#include <ostream>

#include "kesu/kesuplugin/PluginBibliothek.h"

namespace orluhost {

// Initialises the plug-in and prints what it registered; returns the exit status.
int zeigeRegistrierung(const kesu::kesuplugin::PluginBibliothek& bibliothek, bool alsJson, std::ostream& out);

}  // namespace orluhost
