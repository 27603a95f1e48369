#pragma once
// The field keys of each supported year and the form each belongs to,
// indexed once per process over the generated field-key table.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fieldinfo/DataTabelle.h"
#include "fieldinfo/Feld.h"
#include "hostapi/Veranlagungszeitraum.h"

namespace kesu::common {
class Formular;
}

namespace checkORLU {

class FeldTabelle : public DataTabelle {
public:
    FeldTabelle();
    FeldTabelle(const FeldTabelle&) = default;
    FeldTabelle& operator=(const FeldTabelle&) = default;
    ~FeldTabelle() override;

    // For each given key the year holds, in key order: (key, sort id of its form).
    std::vector<std::pair<std::string, uint32_t>> findVordruckSortIdByFeldkennung(
        const kesu::kesuplugin::Veranlagungszeitraum& zeitraum, const std::set<std::string>& feldkennungen) const;
    // The year's keys of that form, ascending.
    std::vector<std::string> findFelderByJahrAndVordruckIndex(const kesu::kesuplugin::Veranlagungszeitraum& zeitraum,
                                                              const kesu::common::Formular& formular) const;
    // The fields of the year among the given (key, sort id) pairs; a later pair replaces an earlier one.
    std::map<FeldJahrKey, Feld> findFelderByFeldkennungUndSortId(
        const kesu::kesuplugin::Veranlagungszeitraum& zeitraum,
        const std::vector<std::pair<std::string, uint32_t>>& paare) const;
};

}  // namespace checkORLU
