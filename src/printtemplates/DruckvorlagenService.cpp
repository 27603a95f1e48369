/*
 * Answers each query from the values stored at construction, so the calls need no particular order
 * and leave the object unchanged.
 */
#include "printtemplates/DruckvorlagenService.h"

namespace kesu::checkORLU::intern {

DruckvorlagenService::DruckvorlagenService(const unsigned char* strom, int laenge, const DruckvorlagenInfo& info)
    : strom_(strom), laenge_(laenge), info_(info) {}

bool DruckvorlagenService::getDruckvorlage(const kesu::kesuplugin::Unterfallart&,
                                           const kesu::kesuplugin::Veranlagungszeitraum&,
                                           const unsigned char*& daten, int& laenge) const {
    // The caller receives a borrowed pointer to the still compressed bytes. The length is that of
    // the stream, not of the inflated document, whose size is in the descriptor.
    daten = strom_;
    laenge = laenge_;
    return true;
}

bool DruckvorlagenService::getDruckvorlagenInfo(const kesu::kesuplugin::Unterfallart&,
                                                const kesu::kesuplugin::Veranlagungszeitraum&,
                                                DruckvorlagenInfo& info) const {
    info = info_;
    return true;
}

bool DruckvorlagenService::isValid() const { return true; }

}  // namespace kesu::checkORLU::intern
