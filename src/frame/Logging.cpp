/*
 * Finds the calling thread's plug-in logger and passes finished texts to the line builder, which
 * drops them when no logger takes the level.
 */
#include "frame/Logging.h"

#include <locale>

namespace kesu::pluginbasis::intern {

tools::Logger* holeLogger() {
    tools::LoggerManager* manager = tools::LoggerManager::getThreadLocalLoggerManager();
    // Looked up afresh on each call; a thread without a manager gets null, which wirdGeloggt
    // answers with false.
    return manager ? manager->getLoggerById(tools::LoggerManager::LOGGER_PLUGIN) : nullptr;
}

bool wirdGeloggt(tools::Logger* logger, kesu_log_level_t level) { return logger && logger->willBeLogged(level); }

void schreibeLogZeile(kesu_log_level_t level, const std::string& text) {
    // The lambda selects the template overload; a string here would call this function again
    // without end.
    schreibeLogZeile(level, [&](std::ostream& out) { out << text; });
}

}  // namespace kesu::pluginbasis::intern
