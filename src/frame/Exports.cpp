// The plug-in's entry points for the host.
#include <cstdint>
#include <vector>

#include "frame/CheckOrluValidierungsService.h"
#include "frame/CheckOrluVerarbeitungsinformationsservice.h"
#include "frame/Export.h"
#include "frame/FunktionsTrace.h"
#include "frame/Registrierung.h"

using kesu::kesuplugin::iface::IService;
using kesu::pluginbasis::intern::FunktionsTrace;

// The result is that of the field-information step alone, so true does not prove that the other
// extensions were registered.
ORLU_EXPORT bool kesu_plugin_initialize(kesu::kesuplugin::KesuPluginV1& plugin) {
    FunktionsTrace trace("kesu_plugin_initialize");
    return checkorlu::registriereAlles(plugin);
}

// Appends without clearing, so entries the caller already has in the list stay in front.
ORLU_EXPORT void kesu_plugin_get_types(std::vector<int32_t>& typen) {
    FunktionsTrace trace("kesu_plugin_get_types");
    typen.push_back(1);
}

// Hands out the shared instance, which the caller must not delete: it is removed at unload.
ORLU_EXPORT IService* kesu_plugin_get_check_service() {
    FunktionsTrace trace("kesu_plugin_get_check_service");
    return &static_cast<IService&>(checkorlu::getCheckServiceInstance());
}

// Unlike the check service, each call allocates a new object and keeps no pointer to it, so
// ownership passes to the caller.
ORLU_EXPORT IService* kesu_plugin_get_verarbeitungsinformationsservice() {
    FunktionsTrace trace("kesu_plugin_get_verarbeitungsinformationsservice");
    auto* service = new kesu::checkORLU::intern::CheckOrluVerarbeitungsinformationsservice();
    service->setVerarbeitungsinformation("forceNoPreviewIfTransmitting", "true");
    service->setVerarbeitungsinformation("transformNutzdaten", "true");
    service->setVerarbeitungsinformation("forcePrintForSendNoSig", "true");
    return service;
}
