#pragma once
// The groups of the asset schedule: description field, amount columns and
// their totals in row 01. The rule sets Anlageverzeichnis and Schuldzinsen
// and the asset-schedule totals of the transfers all read this one table.
#include <array>
#include <cstddef>

#include "checks/Jahre.h"

namespace checkORLU {

struct Anlagegruppe {
    int nummer;
    const char* bezeichnungsfeld;
    std::size_t spalten;                      // amount columns in use
    std::array<const char*, 7> betragsfelder;  // in the order rules test them
    std::array<const char*, 7> summenfelder;   // same order; nullptr: no total
    Jahre jahre;                               // of the row rule and the transferred totals
};

extern const std::array<Anlagegruppe, 16> kAnlagegruppen;

// The group of the table with that number (1 to 16).
inline const Anlagegruppe& anlagegruppe(int nummer) { return kAnlagegruppen.at(static_cast<std::size_t>(nummer - 1)); }

}  // namespace checkORLU
