/*
 * An empty path selects ORLU_PLUGIN_FILE, appended to the program directory without a separator.
 */
#include "PluginSchnittstelle.h"

namespace orluhost {

std::string pluginPfad(const std::string& angegeben) {
    return angegeben.empty() ? kesu::kesuplugin::programmVerzeichnis() + ORLU_PLUGIN_FILE : angegeben;
}

}  // namespace orluhost
