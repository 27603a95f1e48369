#include "frame/CheckOrluValidierungsService.h"

#include <memory>

#include "checks/CheckDriver.h"
#include "frame/FunktionsTrace.h"
#include "frame/Logging.h"

namespace checkorlu {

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

CheckOrluValidierungsService& getCheckServiceInstance() {
    // Created once under the thread-safe static initialisation; the static's
    // destructor deletes it through IService when the library is unloaded.
    static const std::unique_ptr<kesu::kesuplugin::iface::IService> instanz(new CheckOrluValidierungsService());
    return dynamic_cast<CheckOrluValidierungsService&>(*instanz);
}

}  // namespace checkorlu
