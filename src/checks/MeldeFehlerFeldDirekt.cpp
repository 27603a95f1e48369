/*
 * Sets the caller's flag before handing one report to the sink, and never clears it, so a flag
 * shared by several calls stays 1 once one has reported.
 */
#include "checks/MeldeFehlerFeldDirekt.h"

#include "hostapi/FehlerId.h"
#include "kesu/data/FehlerSammler.h"

namespace checkORLU {

void meldeFehlerFeldDirekt(kesu::data::FehlerSammler& fehlerSammler, int32_t& fehlerFlag,
                           const kesu::kesubasis::RegelKennung& code, uint32_t fehlerNummer,
                           const std::string& feldkennung, int32_t lfdNr, int32_t zeile) {
    fehlerFlag = 1;
    fehlerSammler.addFeldFehler(code, kesu::kesubasis::FehlerId(fehlerNummer), 0, feldkennung, lfdNr, zeile, "");
}

}  // namespace checkORLU
