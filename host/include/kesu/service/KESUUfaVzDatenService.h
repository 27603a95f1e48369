#pragma once
// The host's field metadata for one case sub-type and period.
#include <memory>

#include "hostapi/FeldSchluessel.h"
#include "hostapi/Unterfallart.h"
#include "hostapi/Veranlagungszeitraum.h"
#include "kesu/data/KennzahlMetaInformation.h"

namespace kesu::service {

class KESUUfaVzDatenService {
public:
    virtual ~KESUUfaVzDatenService() = default;
    // True when the service knows the field; then the metadata is filled.
    virtual bool fuelleMetaInformation(const kesubasis::FeldSchluessel& schluessel,
                                       data::KennzahlMetaInformation& metaInformation) const = 0;
};

// Never null, never throws.
std::unique_ptr<KESUUfaVzDatenService> getUfaVzDatenService(const kesuplugin::Unterfallart& unterfallart,
                                                           const kesuplugin::Veranlagungszeitraum& zeitraum);

}  // namespace kesu::service
