#pragma once
#include "hostapi/Unterfallart.h"
#include "hostapi/Veranlagungszeitraum.h"
#include "kesu/data/Forward.h"
#include "kesu/kesuplugin/iface/IService.h"

namespace kesu::kesuplugin::iface {

class IValidierungsService : public virtual IService {
public:
    virtual bool getFlag(const int& id) const = 0;
    virtual bool setFlag(const int& id, bool value) = 0;
    virtual bool isKnown(const int& id) const = 0;
    // 0 when the case is free of errors, 1 otherwise. The two trailing
    // arguments are the host's own context and may be null.
    virtual int validate(data::KESUSteuerFallBase& steuerFall, const Unterfallart& unterfallart,
                         const Veranlagungszeitraum& veranlagungszeitraum, data::FehlerSammler& fehlerSammler,
                         void* kontext1, void* kontext2) = 0;
    virtual int nichtUnterstuetzteOperation(int art, int modus, void* eingabe, void* ausgabe) = 0;
};

}  // namespace kesu::kesuplugin::iface
