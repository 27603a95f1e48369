#pragma once
// The field-information service: the forms of a year, the form of a field
// and the metadata of a field.
#include <ostream>
#include <string>
#include <vector>

#include "fieldinfo/FeldInfoDatenServiceBase.h"
#include "fieldinfo/FeldTabelle.h"
#include "fieldinfo/FormularTabelle.h"
#include "fieldinfo/KennzahlTabelle.h"
#include "kesu/common/Formular.h"

namespace checkORLU::feldinfo {

class FeldInfoServiceErweiterungImpl : public FeldInfoDatenServiceBase {
public:
    // False, m unchanged, when the year has no record of the field for that
    // form instance. Throws std::logic_error for an unsupported year.
    bool getKennzahlMetaInformation(const kesu::kesuplugin::Unterfallart& unterfallart,
                                    const kesu::kesuplugin::Veranlagungszeitraum& zeitraum,
                                    const kesu::kesubasis::FeldSchluessel& schluessel,
                                    kesu::kesuplugin::iface::IKennzahlMetaInformation& meta) const override;
    bool hatFormular(const kesu::kesuplugin::Unterfallart& unterfallart,
                     const kesu::kesuplugin::Veranlagungszeitraum& zeitraum,
                     const std::string& feldName) const override;
    // Sorted by the host form's order.
    std::vector<kesu::common::Formular> getFormulare(const kesu::kesuplugin::Unterfallart& unterfallart,
                                                     const kesu::kesuplugin::Veranlagungszeitraum& zeitraum) const override;
    // False, the form unchanged, when the field has no form of that sub-type in the year.
    bool getFormular(const kesu::kesuplugin::Unterfallart& unterfallart,
                     const kesu::kesuplugin::Veranlagungszeitraum& zeitraum, const std::string& feldName,
                     kesu::common::Formular& formular) const override;
    std::string getFormularLabel(const kesu::kesuplugin::Unterfallart& unterfallart,
                                 const kesu::kesuplugin::Veranlagungszeitraum& zeitraum) const override;

private:
    FeldTabelle feldTabelle;
    KennzahlTabelle kennzahlTabelle;
    FormularTabelle formularTabelle;
};

}  // namespace checkORLU::feldinfo

namespace kesu::kesuplugin {

// The period's text and nothing else.
std::ostream& operator<<(std::ostream& out, const Veranlagungszeitraum& zeitraum);

}  // namespace kesu::kesuplugin

namespace checkORLU::feldinfo {

// The one process-wide service, created on the first request under the
// thread-safe start of a local static and deleted when the library is unloaded.
FeldInfoServiceErweiterungImpl& getFeldInfoServiceInstance();

}  // namespace checkORLU::feldinfo
