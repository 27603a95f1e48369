#pragma once
// Installs a recording logger as the calling thread's plug-in logger for one scope.
#include <set>

#include "kesu/tools/Logger.h"
#include "kesu/tools/RecordingLogger.h"
#include "support/LoggerImEinsatz.h"

namespace orlutest {

class AufzeichnenderLogger {
public:
    explicit AufzeichnenderLogger(std::set<int> levels = {1, 2, 3, 4})
        : logger_(std::move(levels)), imEinsatz_(logger_) {}
    AufzeichnenderLogger(const AufzeichnenderLogger&) = delete;
    AufzeichnenderLogger& operator=(const AufzeichnenderLogger&) = delete;

    const std::vector<kesu::tools::LogZeile>& zeilen() const { return logger_.zeilen(); }
    void clear() { logger_.clear(); }

private:
    kesu::tools::RecordingLogger logger_;
    LoggerImEinsatz imEinsatz_;
};

}  // namespace orlutest
