#pragma once
// A field report straight to a given sink, past the current one: the error
// flag is set to 1, then the sink gets the code, the error number, qualifier
// 0, the key, the form instance, the row and the empty text.
#include <cstdint>
#include <string>

#include "hostapi/RegelKennung.h"
#include "kesu/data/Forward.h"

namespace checkORLU {

void meldeFehlerFeldDirekt(kesu::data::FehlerSammler& fehlerSammler, int32_t& fehlerFlag,
                           const kesu::kesubasis::RegelKennung& code, uint32_t fehlerNummer,
                           const std::string& feldkennung, int32_t lfdNr, int32_t zeile);

}  // namespace checkORLU
