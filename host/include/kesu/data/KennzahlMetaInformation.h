#pragma once
// The host's metadata object of one field; created empty and filled by a service.
#include <memory>

#include "kesu/kesuplugin/iface/IKennzahlMetaInformation.h"

namespace kesu::data {

class KennzahlMetaInformation : public kesuplugin::iface::IKennzahlMetaInformation {
public:
    KennzahlMetaInformation() = default;

    const kesuplugin::iface::IFeldFormat* getFormat() const override { return format_.get(); }
    bool getHatFuehrende0() const override { return hatFuehrende0_; }
    void setFormat(const kesuplugin::iface::IFeldFormat& format) override { format_ = format.klone(); }
    void setHatFuehrende0(bool hatFuehrende0) override { hatFuehrende0_ = hatFuehrende0; }

private:
    std::unique_ptr<kesuplugin::iface::IFeldFormat> format_;
    bool hatFuehrende0_ = false;
};

}  // namespace kesu::data
