#pragma once
// The part every field format shares: its format letter.
#include <memory>

#include "kesu/kesuplugin/iface/IFeldFormat.h"

namespace kesu::kesubasis {

class FeldFormat : public kesuplugin::iface::IFeldFormat {
public:
    explicit FeldFormat(char formatBuchstabe) : formatBuchstabe_(formatBuchstabe) {}

    std::unique_ptr<IFeldFormat> klone() const override { return std::make_unique<FeldFormat>(*this); }
    const FeldFormat& getFeldFormat() const override { return *this; }

    // The letter given at construction.
    char get() const { return formatBuchstabe_; }

private:
    char formatBuchstabe_;
};

}  // namespace kesu::kesubasis
