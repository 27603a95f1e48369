#pragma once
// A list report straight to a given sink, for the named list reports of the
// main form's rules.
#include <cstdint>
#include <string>

#include "hostapi/FehlerId.h"
#include "hostapi/FeldSchluesselListe.h"
#include "hostapi/RegelKennung.h"
#include "kesu/data/Forward.h"

namespace checkORLU {

// FehlerSammler::addFeldlistenFehler with the qualifier 0; the sink's answer.
bool meldeFehlerFeldlisteDirekt(kesu::data::FehlerSammler& fehlerSammler, const kesu::kesubasis::RegelKennung& code,
                                const kesu::kesubasis::FehlerId& fehler,
                                const kesu::kesubasis::FeldSchluesselListe& liste, int32_t lfdNr, int32_t zeile,
                                const std::string& text);

}  // namespace checkORLU
