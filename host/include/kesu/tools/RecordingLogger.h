#pragma once
// A logger that keeps every line it takes, for tests and the case runner.
#include <set>
#include <string>
#include <vector>

#include "kesu/tools/Logger.h"

namespace kesu::tools {

struct LogZeile {
    kesu_log_level_t level;
    std::string text;
};

class RecordingLogger : public Logger {
public:
    explicit RecordingLogger(std::set<int> levels = {1, 2, 3, 4}) : levels_(std::move(levels)) {}

    bool willBeLogged(kesu_log_level_t level) const override { return levels_.count(level) != 0; }
    void log(kesu_log_level_t level, const std::string& text) override { zeilen_.push_back({level, text}); }

    const std::vector<LogZeile>& zeilen() const { return zeilen_; }
    void clear() { zeilen_.clear(); }

private:
    std::set<int> levels_;
    std::vector<LogZeile> zeilen_;
};

}  // namespace kesu::tools
