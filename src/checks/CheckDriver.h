#pragma once
// The check run of one case.
#include <string>

#include "hostapi/Unterfallart.h"
#include "hostapi/Veranlagungszeitraum.h"
#include "kesu/data/Forward.h"

namespace checkORLU {

// The send-mode pre-check on the signature field; true when it reported nothing.
bool pruefeSignaturFeld(kesu::data::KESUSteuerFallBase& steuerFall, const std::string& feldkennung,
                        kesu::data::FehlerSammler& fehlerSammler);

// True when the case is free of errors. The two context arguments are not read.
bool plausibilitaetspruefungOrlu(kesu::data::KESUSteuerFallBase& steuerFall,
                                 const kesu::kesuplugin::Unterfallart& unterfallart,
                                 const kesu::kesuplugin::Veranlagungszeitraum& veranlagungszeitraum,
                                 kesu::data::FehlerSammler& fehlerSammler, void* kontext1, void* kontext2);

}  // namespace checkORLU
