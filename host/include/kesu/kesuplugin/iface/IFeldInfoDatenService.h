/*
 * Interface for looking up forms and field metadata, with sub-type and period as the first two
 * arguments of each query. The lookups that may find nothing return a bool and deliver their
 * result through a reference parameter, while the form list and the label come back by value.
 */
#pragma once
#include <string>
#include <vector>

#include "hostapi/FeldSchluessel.h"
#include "hostapi/Unterfallart.h"
#include "hostapi/Veranlagungszeitraum.h"
#include "kesu/kesuplugin/iface/IKennzahlMetaInformation.h"
#include "kesu/kesuplugin/iface/IService.h"

namespace kesu::common {
// Declared by name only, which is enough for references and return types here; code that calls
// getFormulare or creates a Formular needs the full definition.
class Formular;
}
namespace kesu::data {
class AuswahllistenInformation;
}

namespace kesu::kesuplugin::iface {

// The forms of a year, the form of a field and per field its metadata.
class IFeldInfoDatenService : public virtual IService {
public:
    // The caller supplies the object to fill, so the service can work with any implementation of
    // the metadata interface.
    virtual bool getKennzahlMetaInformation(const Unterfallart& unterfallart, const Veranlagungszeitraum& zeitraum,
                                            const kesubasis::FeldSchluessel& schluessel,
                                            IKennzahlMetaInformation& metaInformation) const = 0;
    // Addresses the field by its name as text, unlike getKennzahlMetaInformation, which takes a
    // FeldSchluessel.
    virtual bool getAuswahllistenInformationen(const Unterfallart& unterfallart, const Veranlagungszeitraum& zeitraum,
                                               const std::string& feldName,
                                               std::vector<data::AuswahllistenInformation>& listen) const = 0;
    virtual bool hatFormular(const Unterfallart& unterfallart, const Veranlagungszeitraum& zeitraum,
                             const std::string& feldName) const = 0;
    virtual std::vector<common::Formular> getFormulare(const Unterfallart& unterfallart,
                                                       const Veranlagungszeitraum& zeitraum) const = 0;
    virtual bool getFormular(const Unterfallart& unterfallart, const Veranlagungszeitraum& zeitraum,
                             const std::string& feldName, common::Formular& formular) const = 0;
    virtual std::string getFormularLabel(const Unterfallart& unterfallart,
                                         const Veranlagungszeitraum& zeitraum) const = 0;
};

}  // namespace kesu::kesuplugin::iface
