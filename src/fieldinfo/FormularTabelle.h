#pragma once
// The forms of each supported year, indexed for the field-information service.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fieldinfo/DataTabelle.h"
#include "fieldinfo/Formular.h"
#include "hostapi/Unterfallart.h"
#include "hostapi/Veranlagungszeitraum.h"

namespace checkORLU {

class FormularTabelle : public DataTabelle {
public:
    FormularTabelle();
    FormularTabelle(const FormularTabelle&) = default;
    FormularTabelle& operator=(const FormularTabelle&) = default;
    ~FormularTabelle() override;

    // A default Formular (year 0, sort id 0, no name) when there is no such form.
    Formular findByJahrAndSortId(const kesu::kesuplugin::Veranlagungszeitraum& zeitraum, uint32_t sortId) const;
    // The year's forms of that sub-type, in row order.
    std::vector<Formular> findByJahrAndUnterfallArt(const kesu::kesuplugin::Veranlagungszeitraum& zeitraum,
                                                    const kesu::kesuplugin::Unterfallart& unterfallart) const;
    std::set<kesu::kesuplugin::Unterfallart> getSupportedUnterfallArten() const;
    // One period per matching form, so a year repeats once per form.
    std::vector<kesu::kesuplugin::Veranlagungszeitraum> getSupportedVeranlagungszeitraeume(
        const kesu::kesuplugin::Unterfallart& unterfallart) const;
    bool checkByJahrAndUnterfallArt(const kesu::kesuplugin::Veranlagungszeitraum& zeitraum,
                                    const kesu::kesuplugin::Unterfallart& unterfallart) const;
    bool checkByUnterfallArt(const kesu::kesuplugin::Unterfallart& unterfallart) const;
    // Empty when there is no such form.
    std::string findVordruckNameByJahrAndSortId(const kesu::kesuplugin::Veranlagungszeitraum& zeitraum,
                                                uint32_t sortId) const;

private:
    std::map<FormularKey, Formular> formulareNachSchluessel;
    std::map<int32_t, std::vector<Formular>> formulareNachJahr;
    // Kept for completeness of the index; nothing looks forms up by it.
    std::map<std::string, Formular> formulareNachNamensSchluessel;
};

}  // namespace checkORLU
