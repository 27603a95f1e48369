/*
 * Interface for fetching the print template of a sub-type and period, either as raw bytes or as a
 * description.
 */
#pragma once
#include <string>

#include "hostapi/Unterfallart.h"
#include "hostapi/Veranlagungszeitraum.h"
#include "kesu/kesuplugin/iface/IService.h"

namespace kesu::kesuplugin::iface {

// Descriptor of one print template.
struct DruckvorlagenInfo {
    std::string label;
    std::string datenart;
    std::string veranlagungszeitraum;
    std::string dateiname;
    int groesse = 0;
};

class IDruckvorlagenService : public virtual IService {
public:
    // Hands out a pointer and a length through the reference parameters; the bytes carry no size
    // of their own, so both belong together.
    virtual bool getDruckvorlage(const Unterfallart& unterfallart, const Veranlagungszeitraum& zeitraum,
                                 const unsigned char*& daten, int& laenge) const = 0;
    virtual bool getDruckvorlagenInfo(const Unterfallart& unterfallart, const Veranlagungszeitraum& zeitraum,
                                      DruckvorlagenInfo& info) const = 0;
};

}  // namespace kesu::kesuplugin::iface
