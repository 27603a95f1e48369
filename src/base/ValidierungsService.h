#pragma once
// Base of a validation service: flags by id, settable only for registered ids.
#include <map>
#include <set>

#include "base/Service.h"
#include "kesu/kesuplugin/iface/IValidierungsService.h"

namespace kesu::pluginbasis::intern {

class ValidierungsService : public Service, public virtual kesuplugin::iface::IValidierungsService {
public:
    bool getFlag(const int& id) const override;
    bool setFlag(const int& id, bool value) override;
    bool isKnown(const int& id) const override;
    int nichtUnterstuetzteOperation(int art, int modus, void* eingabe, void* ausgabe) override;

    void registerId(const int& id) { knownIds_.insert(id); }

private:
    std::map<int, bool> flags_;
    std::set<int> knownIds_;
};

}  // namespace kesu::pluginbasis::intern
