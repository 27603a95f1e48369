/*
 * Abstract period whose two accessors, one mutable and one const, carry different names instead of
 * overloading.
 */
#pragma once

namespace kesu::kesuplugin::iface {

class IVeranlagungszeitraum {
public:
    virtual ~IVeranlagungszeitraum() = default;
    virtual IVeranlagungszeitraum& getVeranlagungszeitraum() = 0;
    virtual const IVeranlagungszeitraum& getVeranlagungszeitraumConst() const = 0;
};

}  // namespace kesu::kesuplugin::iface
