#pragma once
// Check shapes that recur among the main form's rules, each reporting its
// total or its keys with the error number given.
#include <cstdint>
#include <string>

#include "checks/rules/hauptvordruck/HauptvordruckBegriffe.h"

namespace checkORLU::hauptvordruck {

// A total present while none of the items it is made of is: L on the total.
void pruefeBetragOhnePosten(const Durchlauf& d, uint32_t fehlerNummer, const std::string& betrag,
                            const SchluesselListe& posten);
// A total present with some of its items present, but not within 0.001 of
// their sum (0 plus v of each item in order): L on the total.
void pruefeSummeDerPosten(const Durchlauf& d, uint32_t fehlerNummer, const std::string& summe,
                          const SchluesselListe& posten);
// Some but not all keys of the list given: K on each key in order.
void pruefeTeilweiseAngegeben(const Durchlauf& d, uint32_t fehlerNummer, const std::string& listenText);

}  // namespace checkORLU::hauptvordruck
