#pragma once
// Scope objects that log the entry to and the exit from a function.
#include "kesu/tools/Logger.h"

namespace kesu::pluginbasis::intern {

class FunktionsTrace {
public:
    FunktionsTrace(tools::Logger* logger, kesu_log_level_t level, const char* name);
    // Level 1 with the calling thread's plug-in logger.
    explicit FunktionsTrace(const char* name);
    ~FunktionsTrace();
    FunktionsTrace(const FunktionsTrace&) = delete;
    FunktionsTrace& operator=(const FunktionsTrace&) = delete;

protected:
    tools::Logger* logger_;
    kesu_log_level_t level_;
    const char* name_;
};

// Also logs the caller's outcome flag on exit; without a flag no exit line.
class FunktionsTraceMitErgebnis {
public:
    FunktionsTraceMitErgebnis(tools::Logger* logger, kesu_log_level_t level, const char* name, const bool* ergebnis);
    ~FunktionsTraceMitErgebnis();
    FunktionsTraceMitErgebnis(const FunktionsTraceMitErgebnis&) = delete;
    FunktionsTraceMitErgebnis& operator=(const FunktionsTraceMitErgebnis&) = delete;

private:
    tools::Logger* logger_;
    kesu_log_level_t level_;
    const char* name_;
    const bool* ergebnis_;
};

}  // namespace kesu::pluginbasis::intern
