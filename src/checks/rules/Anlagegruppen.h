#pragma once
// The groups of the asset schedule: description field, amount columns and
// their totals in row 01. The rule sets Anlageverzeichnis and Schuldzinsen
// and the asset-schedule totals of the transfers all read this one table.
#include <array>
#include <cstddef>

namespace checkORLU {

struct Anlagegruppe {
    int nummer;
    const char* bezeichnungsfeld;
    std::size_t spalten;                      // amount columns in use
    std::array<const char*, 7> betragsfelder;  // in the order rules test them
    std::array<const char*, 7> summenfelder;   // same order; nullptr: no total
    int vonJahr;                               // years in which the row rule runs
    int bisJahr;
};

extern const std::array<Anlagegruppe, 16> kAnlagegruppen;

}  // namespace checkORLU
