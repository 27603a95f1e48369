#pragma once
// A tax case read from a JSON case file (texts UTF-8 there, ISO-8859-15 in the case).
#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>

#include "hostapi/Unterfallart.h"
#include "hostapi/Veranlagungszeitraum.h"
#include "kesu/data/SpeicherSteuerFall.h"

namespace orluhost {

// A case file that cannot be read; the message names the place.
class FallDateiFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Fall {
    // "declaration" or "base".
    std::variant<kesu::data::SpeicherSteuerFall, kesu::data::SpeicherSteuerFallBasis> steuerFall;
    kesu::kesuplugin::Unterfallart unterfallart{77};
    kesu::kesuplugin::Veranlagungszeitraum veranlagungszeitraum{0, "YYYY"};

    kesu::data::KESUSteuerFallBase& basis();
    const std::vector<kesu::data::GeschriebenerWert>& geschriebeneWerte() const;
    const std::optional<kesu::data::OrdnungsBegriffDaten>& gesetzterOrdnungsBegriff() const;
};

// Throws FallDateiFehler.
void leseFall(const std::string& jsonText, Fall& fall);
void leseFallDatei(const std::string& pfad, Fall& fall);

}  // namespace orluhost
