#pragma once
// The host's logging library: a per-thread registry of loggers by id.
#include <map>
#include <string>

enum kesu_log_level_t {
    KESU_LOG_NONE = 0,
    KESU_LOG_TRACE = 1,
    KESU_LOG_DEBUG = 2,
    KESU_LOG_INFO = 3,
    KESU_LOG_ERROR = 4
};

namespace kesu::tools {

class Logger {
public:
    virtual ~Logger() = default;
    virtual bool willBeLogged(kesu_log_level_t level) const = 0;
    virtual void log(kesu_log_level_t level, const std::string& text) = 0;
};

class LoggerManager {
public:
    enum LoggerIds { LOGGER_HOST = 0, LOGGER_PLUGIN = 13 };

    // The calling thread's registry, or null when the host set none.
    static LoggerManager* getThreadLocalLoggerManager();
    // Host side: install (or with null remove) the calling thread's registry.
    static void setThreadLocalLoggerManager(LoggerManager* manager);

    Logger* getLoggerById(LoggerIds id) const;
    void setLogger(LoggerIds id, Logger* logger);

private:
    std::map<LoggerIds, Logger*> loggers_;
};

}  // namespace kesu::tools
