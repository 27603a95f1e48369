#pragma once
// Installs a logger as the calling thread's plug-in logger for one scope.
#include "kesu/tools/Logger.h"

namespace kesu::tools {

class LoggerImEinsatz {
public:
    explicit LoggerImEinsatz(Logger& logger) {
        manager_.setLogger(LoggerManager::LOGGER_PLUGIN, &logger);
        LoggerManager::setThreadLocalLoggerManager(&manager_);
    }
    ~LoggerImEinsatz() { LoggerManager::setThreadLocalLoggerManager(nullptr); }
    LoggerImEinsatz(const LoggerImEinsatz&) = delete;
    LoggerImEinsatz& operator=(const LoggerImEinsatz&) = delete;

private:
    LoggerManager manager_;
};

}  // namespace kesu::tools
