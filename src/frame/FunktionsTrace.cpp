/*
 * Writes an entry line when a scope object is built and the matching exit line when it is
 * destroyed, so the exit is logged on a return as well as during unwinding. Logger, level and name
 * are fixed at construction, which pairs both lines in the same log. The objects keep plain
 * pointers and own nothing, so the logger, the name and the flag must outlive them.
 */
#include "frame/FunktionsTrace.h"

#include <string>

#include "frame/Logging.h"

namespace kesu::pluginbasis::intern {
namespace {

void schreibe(tools::Logger* logger, kesu_log_level_t level, const char* anfang, const char* name,
              const char* ende) {
    // A null logger or a level that is not taken ends here without building any text.
    schreibeLogZeile(logger, level, [&](std::ostream& out) { out << anfang << name << ende; });
}

// A destructor must not throw; a failing logger loses the exit line only.
template <typename F>
void ohneAusnahme(F&& f) noexcept {
    try {
        f();
    } catch (...) {
    }
}

}  // namespace

FunktionsTrace::FunktionsTrace(tools::Logger* logger, kesu_log_level_t level, const char* name)
    : logger_(logger), level_(level), name_(name) {
    // A logger that throws here reaches the caller, and no exit line follows because the object
    // was never completed.
    schreibe(logger_, level_, "{{ Einstieg >>", name_, "<< ");
}

FunktionsTrace::FunktionsTrace(const char* name) : FunktionsTrace(holeLogger(), KESU_LOG_TRACE, name) {}

FunktionsTrace::~FunktionsTrace() {
    ohneAusnahme([this] { schreibe(logger_, level_, "}} Ausstieg >>", name_, "<< "); });
}

FunktionsTraceMitErgebnis::FunktionsTraceMitErgebnis(tools::Logger* logger, kesu_log_level_t level,
                                                     const char* name, const bool* ergebnis)
    : logger_(logger), level_(level), name_(name), ergebnis_(ergebnis) {
    schreibe(logger_, level_, "{{ Einstieg >>", name_, "<< ");
}

FunktionsTraceMitErgebnis::~FunktionsTraceMitErgebnis() {
    // The entry line has been written in any case; a null flag drops only the exit line.
    if (!ergebnis_) return;
    ohneAusnahme([this] {
        // The flag is read now, not at entry, so it shows the value the caller set last. Building
        // the string may throw too, hence its place inside the guard.
        const std::string ende = std::string("<< result = ") + (*ergebnis_ ? "1" : "0");
        schreibe(logger_, level_, "}} Ausstieg >>", name_, ende.c_str());
    });
}

}  // namespace kesu::pluginbasis::intern
