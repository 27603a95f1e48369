#pragma once
// The metadata of one field, as far as the plug-in reads it.
#include "kesu/kesuplugin/iface/IFeldFormat.h"

namespace kesu::kesuplugin::iface {

class IKennzahlMetaInformation {
public:
    virtual ~IKennzahlMetaInformation() = default;
    // Null when no format is held.
    virtual const IFeldFormat* getFormat() const = 0;
    virtual bool getHatFuehrende0() const = 0;
    // Keeps a copy of the format.
    virtual void setFormat(const IFeldFormat& format) = 0;
    virtual void setHatFuehrende0(bool hatFuehrende0) = 0;
};

}  // namespace kesu::kesuplugin::iface
