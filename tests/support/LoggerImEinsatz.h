#pragma once
// Installs a logger as the calling thread's plug-in logger for one scope.
#include "kesu/tools/Logger.h"

namespace orlutest {

class LoggerImEinsatz {
public:
    explicit LoggerImEinsatz(kesu::tools::Logger& logger) {
        manager_.setLogger(kesu::tools::LoggerManager::LOGGER_PLUGIN, &logger);
        kesu::tools::LoggerManager::setThreadLocalLoggerManager(&manager_);
    }
    ~LoggerImEinsatz() { kesu::tools::LoggerManager::setThreadLocalLoggerManager(nullptr); }
    LoggerImEinsatz(const LoggerImEinsatz&) = delete;
    LoggerImEinsatz& operator=(const LoggerImEinsatz&) = delete;

private:
    kesu::tools::LoggerManager manager_;
};

}  // namespace orlutest
