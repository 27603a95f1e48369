/*
 * Fetches a field's selection lists by year and field name alone; the sub-type is ignored, and an
 * empty result also replaces the caller's lists.
 */
#include "fieldinfo/FeldInfoDatenServiceBase.h"

namespace checkORLU {

bool FeldInfoDatenServiceBase::getAuswahllistenInformationen(
    const kesu::kesuplugin::Unterfallart&, const kesu::kesuplugin::Veranlagungszeitraum& zeitraum,
    const std::string& feldName, std::vector<kesu::data::AuswahllistenInformation>& listen) const {
    listen = kennzahlTabelle.findAuswahllistenByJahrAndFeldName(zeitraum, feldName);
    return !listen.empty();
}

}  // namespace checkORLU
