#pragma once
// Base of the plug-in's services: the validity flag of IService.
#include "kesu/kesuplugin/iface/IService.h"

namespace kesu::pluginbasis::intern {

class Service : public virtual kesuplugin::iface::IService {
public:
    Service() = default;
    ~Service() override { valid_ = false; }

    bool isValid() const override { return valid_; }
    void setValid(bool valid) { valid_ = valid; }

private:
    bool valid_ = true;
};

}  // namespace kesu::pluginbasis::intern
