#include "checks/CheckDriver.h"

namespace checkORLU {

// The check run arrives with the host's tax case; until then every case passes.
bool pruefeSignaturFeld(kesu::data::KESUSteuerFallBase&, const std::string&, kesu::data::FehlerSammler&) {
    return true;
}

bool plausibilitaetspruefungOrlu(kesu::data::KESUSteuerFallBase&, const kesu::kesuplugin::Unterfallart&,
                                 const kesu::kesuplugin::Veranlagungszeitraum&, kesu::data::FehlerSammler&, void*,
                                 void*) {
    return true;
}

}  // namespace checkORLU
