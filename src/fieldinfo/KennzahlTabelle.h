#pragma once
// Lookups of the field metadata over the generated Kennzahl data.
#include <cstdint>
#include <string>
#include <vector>

#include "fieldinfo/DataTabelle.h"
#include "fieldinfo/Kennzahl.h"
#include "hostapi/Veranlagungszeitraum.h"
#include "kesu/data/AuswahllistenInformation.h"

namespace checkORLU {

class KennzahlTabelle : public DataTabelle {
public:
    // Orders the record lists by field name, once per process.
    KennzahlTabelle();
    KennzahlTabelle(const KennzahlTabelle&) = default;
    KennzahlTabelle& operator=(const KennzahlTabelle&) = default;
    ~KennzahlTabelle() override;

    // The field's records for form instance lfdNrVordruck; with the generated
    // data its one record for instance 1 and nothing for any other.
    // Throws std::logic_error for an unsupported year.
    std::vector<Kennzahl> findAllByJahrFeldLfdNrVordruck(const kesu::kesuplugin::Veranlagungszeitraum& zeitraum,
                                                         uint32_t lfdNrVordruck, const std::string& feldName) const;
    // Selection lists of the field, or of every field for the empty name.
    // Throws std::logic_error for an unsupported year.
    std::vector<kesu::data::AuswahllistenInformation> findAuswahllistenByJahrAndFeldName(
        const kesu::kesuplugin::Veranlagungszeitraum& zeitraum, const std::string& feldName) const;
};

}  // namespace checkORLU
