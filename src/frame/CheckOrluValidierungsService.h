#pragma once
#include "base/ValidierungsService.h"

namespace checkorlu {

class CheckOrluValidierungsService : public kesu::pluginbasis::intern::ValidierungsService {
public:
    int validate(kesu::data::KESUSteuerFallBase& steuerFall, const kesu::kesuplugin::Unterfallart& unterfallart,
                 const kesu::kesuplugin::Veranlagungszeitraum& veranlagungszeitraum,
                 kesu::data::FehlerSammler& fehlerSammler, void* kontext1, void* kontext2) override;
    int nichtUnterstuetzteOperation(int art, int modus, void* eingabe, void* ausgabe) override;
};

// The one process-wide instance, created on the first request and deleted
// when the library is unloaded.
CheckOrluValidierungsService& getCheckServiceInstance();

}  // namespace checkorlu
