// The entry points of the field-information service and the version texts.
#include <cstring>

#include "fieldinfo/FeldInfoServiceErweiterungImpl.h"
#include "fieldinfo/Versionen.h"
#include "frame/Export.h"

using kesu::kesuplugin::iface::IService;

namespace {

// The caller's buffer must hold the text and its NUL: 15 bytes for the file
// version, 12 for the product version; the host's signature passes no size.
char* kopiereVersion(const char* mitMarke, char* puffer) {
    const char* text = mitMarke + checkORLU::VERSIONS_MARKEN_LAENGE;
    std::memcpy(puffer, text, std::strlen(text) + 1);
    return puffer;
}

}  // namespace

ORLU_EXPORT IService* PLUGIN_NAMESPACE_get_feldinfo_service_instance() {
    return &static_cast<IService&>(checkORLU::feldinfo::getFeldInfoServiceInstance());
}

ORLU_EXPORT char* getKesuSharedLibFileversion(char* puffer) {
    return kopiereVersion(checkORLU::DATEI_VERSION_MIT_MARKE, puffer);
}

ORLU_EXPORT char* getKesuSharedLibProductversion(char* puffer) {
    return kopiereVersion(checkORLU::PRODUKT_VERSION_MIT_MARKE, puffer);
}
