#pragma once
// Value getters of the rule helpers over the current case. Numbers are read
// with a decimal comma; an absent or empty field and a text that is no number
// read as 0. Block and period text are passed on unread.
#include <cstdint>
#include <string>

#include "checks/Betrag.h"
#include "checks/BlockZeiger.h"

namespace checkORLU {

// germanDecimalToDouble of the text of a present field, else 0.
double holeZahlwert(BlockZeiger block, const std::string& jahr, const std::string& feldkennung,
                    const std::string& zeile, const std::string& lfdNr);
// The same amount as the decimal of its text, for tolerance comparisons.
Betrag holeBetrag(BlockZeiger block, const std::string& jahr, const std::string& feldkennung,
                  const std::string& zeile, const std::string& lfdNr);
// germanNumberToInt64 (the integer part) of the text of a present field, else 0.
int64_t holeGanzzahl64(BlockZeiger block, const std::string& jahr, const std::string& feldkennung,
                       const std::string& zeile, const std::string& lfdNr);
// atoiString of the text, 0 for the empty text; no presence test.
int32_t holeGanzzahl(BlockZeiger block, const std::string& jahr, const std::string& feldkennung,
                     const std::string& zeile, const std::string& lfdNr);
// holeZahlwert at a numeric address.
double holeZahlwertNr(BlockZeiger block, const std::string& jahr, const std::string& feldkennung, uint32_t lfdNr,
                      uint32_t zeile);

// When the field is present: set ergebnis and return true; else return false
// and leave ergebnis alone.
bool leseZahlwert(BlockZeiger block, const std::string& jahr, const std::string& feldkennung,
                  const std::string& zeile, const std::string& lfdNr, double& ergebnis);
bool leseGanzzahl64(BlockZeiger block, const std::string& jahr, const std::string& feldkennung,
                    const std::string& zeile, const std::string& lfdNr, int64_t& ergebnis);
bool leseGanzzahl(BlockZeiger block, const std::string& jahr, const std::string& feldkennung,
                  const std::string& zeile, const std::string& lfdNr, int32_t& ergebnis);
bool leseText(BlockZeiger block, const std::string& jahr, const std::string& feldkennung, const std::string& zeile,
              const std::string& lfdNr, std::string& ergebnis);

}  // namespace checkORLU
