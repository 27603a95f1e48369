/*
 * Forwards a list report to the given sink and returns its answer. The error flag is not touched
 * here, so the caller must set it, as Durchlauf::D does.
 */
#include "checks/rules/hauptvordruck/MeldeFehlerFeldlisteDirekt.h"

#include "kesu/data/FehlerSammler.h"

namespace checkORLU {

bool meldeFehlerFeldlisteDirekt(kesu::data::FehlerSammler& fehlerSammler, const kesu::kesubasis::RegelKennung& code,
                                const kesu::kesubasis::FehlerId& fehler,
                                const kesu::kesubasis::FeldSchluesselListe& liste, int32_t lfdNr, int32_t zeile,
                                const std::string& text) {
    return fehlerSammler.addFeldlistenFehler(code, fehler, liste, 0, lfdNr, zeile, text);
}

}  // namespace checkORLU
