#pragma once

namespace kesu::kesuplugin::iface {

// Shared virtual base of every service interface; the factories hand out this part.
class IService {
public:
    virtual ~IService() = default;
    virtual bool isValid() const = 0;
};

}  // namespace kesu::kesuplugin::iface
