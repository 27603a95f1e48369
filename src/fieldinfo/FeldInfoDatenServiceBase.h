#pragma once
// The selection lists of the field-information service.
#include <string>
#include <vector>

#include "base/FeldInfoDatenService.h"
#include "fieldinfo/KennzahlTabelle.h"

namespace checkORLU {

class FeldInfoDatenServiceBase : public kesu::pluginbasis::intern::FeldInfoDatenService {
public:
    // Replaces the lists; true when the field has any. Throws std::logic_error for an unsupported year.
    bool getAuswahllistenInformationen(const kesu::kesuplugin::Unterfallart& unterfallart,
                                       const kesu::kesuplugin::Veranlagungszeitraum& zeitraum,
                                       const std::string& feldName,
                                       std::vector<kesu::data::AuswahllistenInformation>& listen) const override;

private:
    KennzahlTabelle kennzahlTabelle;
};

}  // namespace checkORLU
