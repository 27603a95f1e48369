#pragma once
// Sums of amounts over key lists and rows of the current case, without a
// guard: an absent, empty or non-numeric field counts 0.
#include <cstdint>
#include <string>

#include "checks/Betrag.h"
#include "checks/BlockZeiger.h"
#include "checks/SchluesselListe.h"

namespace checkORLU {

// The keys of the list at one row; 0 for an empty list.
double summeZeile(const SchluesselListe& liste, const std::string& zeile, BlockZeiger block, const std::string& jahr,
                  const std::string& lfdNr);
double summeZeile(const SchluesselListe& liste, BlockZeiger block, const std::string& jahr, const std::string& zeile,
                  const std::string& lfdNr);
// summeZeile as the decimals of the texts, for tolerance comparisons.
Betrag summeBetraegeZeile(const SchluesselListe& liste, const std::string& zeile, BlockZeiger block,
                          const std::string& jahr, const std::string& lfdNr);
// One key over the rows ersteZeile to letzteZeile where it is present; 0 when
// ersteZeile > letzteZeile.
double summeZeilen(BlockZeiger block, const std::string& feldkennung, const std::string& jahr, int32_t ersteZeile,
                   int32_t letzteZeile, const std::string& lfdNr);
// The same in 64-bit integers (the integer parts of the amounts).
int64_t summeZeile64(const SchluesselListe& liste, BlockZeiger block, const std::string& jahr,
                     const std::string& zeile, const std::string& lfdNr);
int64_t summeZeilen64(BlockZeiger block, const std::string& feldkennung, const std::string& jahr,
                      int32_t ersteZeile, int32_t letzteZeile, const std::string& lfdNr);

// With k1 to k4 the first four keys: the largest of v(k1), v(k2) + v(k4) and
// v(k3) + v(k4), the earlier one on equal values. A list of fewer than four
// keys throws std::invalid_argument.
double hoechsterBetrag(const SchluesselListe& liste, const std::string& zeile, BlockZeiger block,
                       const std::string& jahr, const std::string& lfdNr);

}  // namespace checkORLU
