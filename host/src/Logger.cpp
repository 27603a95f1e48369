/*
 * Keeps one current logger manager per thread and, within a manager, a map from id to logger. Both
 * are plain pointers that are not deleted here, so their owners must outlive their use.
 */
#include "kesu/tools/Logger.h"

namespace kesu::tools {
namespace {
thread_local LoggerManager* currentManager = nullptr;
}

LoggerManager* LoggerManager::getThreadLocalLoggerManager() { return currentManager; }
void LoggerManager::setThreadLocalLoggerManager(LoggerManager* manager) { currentManager = manager; }

Logger* LoggerManager::getLoggerById(LoggerIds id) const {
    // find, not [], because the method is const and an unknown id must give nullptr without an
    // entry.
    const auto it = loggers_.find(id);
    return it == loggers_.end() ? nullptr : it->second;
}

void LoggerManager::setLogger(LoggerIds id, Logger* logger) { loggers_[id] = logger; }

}  // namespace kesu::tools
