/*
 * Builds the plug-in's path from the program directory and loads the library on first request;
 * later calls share it.
 */
#include "support/GeladenesPlugin.h"

namespace orlutest {

std::string pluginPfad() { return kesu::kesuplugin::programmVerzeichnis() + ORLU_PLUGIN_FILE; }

const kesu::kesuplugin::PluginBibliothek& geladenesPlugin() {
    static const kesu::kesuplugin::PluginBibliothek bibliothek(pluginPfad());
    return bibliothek;
}

}  // namespace orlutest
