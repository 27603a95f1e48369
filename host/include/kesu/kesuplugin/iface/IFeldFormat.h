#pragma once
// A field format of the host's base library.
#include <memory>

namespace kesu::kesubasis {
class FeldFormat;
}

namespace kesu::kesuplugin::iface {

class IFeldFormat {
public:
    virtual ~IFeldFormat() = default;
    virtual std::unique_ptr<IFeldFormat> klone() const = 0;
    // The object's FeldFormat part.
    virtual const kesubasis::FeldFormat& getFeldFormat() const = 0;
};

}  // namespace kesu::kesuplugin::iface
