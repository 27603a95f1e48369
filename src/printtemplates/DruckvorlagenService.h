#pragma once
// Hands out one year's compressed print template and its descriptor.
#include "kesu/kesuplugin/iface/IDruckvorlagenService.h"

namespace kesu::checkORLU::intern {

using kesu::kesuplugin::iface::DruckvorlagenInfo;

class DruckvorlagenService : public kesu::kesuplugin::iface::IDruckvorlagenService {
public:
    // The stream is the plug-in's constant data and is never copied; the descriptor is.
    DruckvorlagenService(const unsigned char* strom, int laenge, const DruckvorlagenInfo& info);

    // The sub-type and period arguments are not read: the service serves one year.
    bool getDruckvorlage(const kesu::kesuplugin::Unterfallart& unterfallart,
                         const kesu::kesuplugin::Veranlagungszeitraum& zeitraum, const unsigned char*& daten,
                         int& laenge) const override;
    bool getDruckvorlagenInfo(const kesu::kesuplugin::Unterfallart& unterfallart,
                              const kesu::kesuplugin::Veranlagungszeitraum& zeitraum,
                              DruckvorlagenInfo& info) const override;
    bool isValid() const override;

private:
    const unsigned char* strom_;
    int laenge_;
    DruckvorlagenInfo info_;
};

}  // namespace kesu::checkORLU::intern
