#pragma once
// The builder of a case's Ordnungsbegriff, handed to the case and written into 6000010.
#include <string>

#include "hostapi/Unterfallart.h"
#include "hostapi/Veranlagungszeitraum.h"
#include "kesu/data/Forward.h"

namespace checkORLU {

class KESUOrdnungsBegriff {
public:
    virtual ~KESUOrdnungsBegriff() = default;
    virtual void erzeugeOrdnungsBegriff(kesu::data::KESUSteuerFallBase& steuerFall, const std::string& anhang,
                                        const kesu::kesuplugin::Unterfallart& unterfallart,
                                        const kesu::kesuplugin::Veranlagungszeitraum& veranlagungszeitraum) = 0;
};

// Header number, name code of field 6000017, two-digit year and the tail text.
class KESUOrdnungsBegriffOrlu : public KESUOrdnungsBegriff {
public:
    void erzeugeOrdnungsBegriff(kesu::data::KESUSteuerFallBase& steuerFall, const std::string& anhang,
                                const kesu::kesuplugin::Unterfallart& unterfallart,
                                const kesu::kesuplugin::Veranlagungszeitraum& veranlagungszeitraum) override;
};

}  // namespace checkORLU
