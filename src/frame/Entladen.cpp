#include "frame/Entladen.h"

#include <cstddef>
#include <mutex>
#include <stdexcept>

namespace kesu::pluginbasis::intern {
namespace {

// Constant-initialised, without allocation. The platform's hook runs before
// the library's static destructors (DllMain before the CRT's exit table,
// the ELF destructor before __cxa_finalize). The few process-wide services
// need only a few places.
constexpr std::size_t kPlaetze = 8;

struct Register {
    std::mutex sperre;
    Aufraeumen aufraeumer[kPlaetze] = {};
    std::size_t anzahl = 0;
};

Register dasRegister;

}  // namespace

void beimEntladen(Aufraeumen aufraeumen) {
    const std::lock_guard<std::mutex> lock(dasRegister.sperre);
    if (dasRegister.anzahl == kPlaetze) throw std::length_error("beimEntladen: no place left");
    dasRegister.aufraeumer[dasRegister.anzahl++] = aufraeumen;
}

void raeumeBeimEntladenAuf() {
    for (;;) {
        Aufraeumen naechstes = nullptr;
        {
            const std::lock_guard<std::mutex> lock(dasRegister.sperre);
            if (dasRegister.anzahl == 0) return;
            naechstes = dasRegister.aufraeumer[--dasRegister.anzahl];
        }
        naechstes();
    }
}

}  // namespace kesu::pluginbasis::intern
