#pragma once
// The host's functions over the fields of a key list at one address.
#include <cstdint>
#include <string>

#include "hostapi/FeldSchluesselListe.h"
#include "kesu/data/KESUSteuerFallBase.h"
#include "kesu/kesubasis/KesuNumber.h"

namespace kesu::kesubasis {

// How many keys of the list have a field at (lfdNr, zeile).
uint32_t getAnzahl(const data::SteuerFallFeldWerte& fall, const FeldSchluesselListe& liste, uint32_t lfdNr,
                   uint32_t zeile);
// How many keys the list has.
uint32_t getAlle(const data::SteuerFallFeldWerte& fall, const FeldSchluesselListe& liste, uint32_t lfdNr,
                 uint32_t zeile);
// The smallest amount among the list's fields present at (lfdNr, zeile); 0 when none is.
KesuNumber minimum(const data::SteuerFallFeldWerte& fall, const FeldSchluesselListe& liste, uint32_t lfdNr,
                   uint32_t zeile);
// False when some key of the list has a field in the rows ersteZeile to
// letzteZeile while the sum key has none there: the sum was not given.
bool checkSummeNichtAngegeben(const data::SteuerFallFeldWerte& fall, const std::string& summenKennung,
                              const FeldSchluesselListe& liste, uint32_t lfdNr, uint32_t ersteZeile,
                              uint32_t letzteZeile);

}  // namespace kesu::kesubasis
