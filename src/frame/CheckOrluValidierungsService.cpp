#include "frame/CheckOrluValidierungsService.h"

#include <memory>
#include <mutex>

#include "checks/CheckDriver.h"
#include "frame/Entladen.h"
#include "frame/FunktionsTrace.h"
#include "frame/Logging.h"

namespace checkorlu {

using kesu::pluginbasis::intern::beimEntladen;
using kesu::pluginbasis::intern::FunktionsTrace;
using kesu::pluginbasis::intern::schreibeLogZeile;

int CheckOrluValidierungsService::validate(kesu::data::KESUSteuerFallBase& steuerFall,
                                           const kesu::kesuplugin::Unterfallart& unterfallart,
                                           const kesu::kesuplugin::Veranlagungszeitraum& veranlagungszeitraum,
                                           kesu::data::FehlerSammler& fehlerSammler, void* kontext1,
                                           void* kontext2) {
    FunktionsTrace trace("checkorlu::CheckOrluValidierungsService::validate");
    const bool fehlerfrei =
        checkORLU::pruefeSignaturFeld(steuerFall, "6000021", fehlerSammler) &&
        checkORLU::plausibilitaetspruefungOrlu(steuerFall, unterfallart, veranlagungszeitraum, fehlerSammler,
                                               kontext1, kontext2);
    if (fehlerfrei) {
        schreibeLogZeile(KESU_LOG_TRACE, "CheckOrlu.validate erfolgreich");
        return 0;
    }
    schreibeLogZeile(KESU_LOG_ERROR, "CheckOrlu.validate nicht erfolgreich");
    return 1;
}

int CheckOrluValidierungsService::nichtUnterstuetzteOperation(int, int, void*, void*) { return 4; }

namespace {

// The holder of the one process-wide instance. Creating it and registering
// its clean-up happen together under the lock, so two threads asking at once
// get the same object. Only the clean-up ends the instance; no static
// destructor of its own competes with it at unload.
std::mutex holderSperre;
kesu::kesuplugin::iface::IService* instanz = nullptr;

// Deletes the instance through IService and clears the holder.
void loescheInstanz() {
    const std::lock_guard<std::mutex> lock(holderSperre);
    delete instanz;
    instanz = nullptr;
}

}  // namespace

CheckOrluValidierungsService& getCheckServiceInstance() {
    const std::lock_guard<std::mutex> lock(holderSperre);
    if (instanz == nullptr) {
        auto neu = std::make_unique<CheckOrluValidierungsService>();
        beimEntladen(&loescheInstanz);
        instanz = neu.release();
    }
    return dynamic_cast<CheckOrluValidierungsService&>(*instanz);
}

}  // namespace checkorlu
