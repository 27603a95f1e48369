#pragma once
// One log line to the host's plug-in logger, built only when its level is taken.
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

#include "kesu/tools/Logger.h"

namespace kesu::pluginbasis::intern {

// The calling thread's logger with id 13, or null.
tools::Logger* holeLogger();

bool wirdGeloggt(tools::Logger* logger, kesu_log_level_t level);

// Builds the line in a stream with the classic locale, so numbers never get grouped.
template <typename Builder, typename = std::enable_if_t<std::is_invocable_v<Builder, std::ostream&>>>
void schreibeLogZeile(tools::Logger* logger, kesu_log_level_t level, Builder&& baue) {
    if (!wirdGeloggt(logger, level)) return;
    std::ostringstream text;
    text.imbue(std::locale::classic());
    baue(static_cast<std::ostream&>(text));
    logger->log(level, text.str());
}

// The same to the calling thread's logger.
template <typename Builder, typename = std::enable_if_t<std::is_invocable_v<Builder, std::ostream&>>>
void schreibeLogZeile(kesu_log_level_t level, Builder&& baue) {
    schreibeLogZeile(holeLogger(), level, std::forward<Builder>(baue));
}

void schreibeLogZeile(kesu_log_level_t level, const std::string& text);

}  // namespace kesu::pluginbasis::intern
