// The host's functions over the fields of a key list.
#include "kesu/data/FeldListenFunktionen.h"

namespace kesu::kesubasis {
namespace {

// Asks for one key at one instance and row. The list functions hold these as unsigned while
// hatFeld takes signed numbers, hence the casts.
bool vorhanden(const data::SteuerFallFeldWerte& fall, const FeldSchluessel& schluessel, uint32_t lfdNr,
               uint32_t zeile) {
    return fall.hatFeld(schluessel.getFeldkennung(), static_cast<int32_t>(lfdNr), static_cast<int32_t>(zeile));
}

bool irgendeinerVorhanden(const data::SteuerFallFeldWerte& fall, const FeldSchluesselListe& liste, uint32_t lfdNr,
                          uint32_t ersteZeile, uint32_t letzteZeile) {
    // An ersteZeile above letzteZeile runs no round and gives false. The second condition ends the
    // loop if zeile wraps from 4294967295 to 0 while ersteZeile is above 0.
    for (uint32_t zeile = ersteZeile; zeile <= letzteZeile && zeile >= ersteZeile; ++zeile) {
        if (getAnzahl(fall, liste, lfdNr, zeile) > 0) return true;
    }
    return false;
}

}  // namespace

// Counts keys, not distinct fields: a key that stands twice in the list counts twice.
uint32_t getAnzahl(const data::SteuerFallFeldWerte& fall, const FeldSchluesselListe& liste, uint32_t lfdNr,
                   uint32_t zeile) {
    uint32_t anzahl = 0;
    for (const FeldSchluessel& schluessel : liste.getSchluessel()) {
        if (vorhanden(fall, schluessel, lfdNr, zeile)) ++anzahl;
    }
    return anzahl;
}

// Unlike getAnzahl, this is the length of the list, whatever the case holds.
uint32_t getAlle(const data::SteuerFallFeldWerte&, const FeldSchluesselListe& liste, uint32_t, uint32_t) {
    return static_cast<uint32_t>(liste.getSchluessel().size());
}

KesuNumber minimum(const data::SteuerFallFeldWerte& fall, const FeldSchluesselListe& liste, uint32_t lfdNr,
                   uint32_t zeile) {
    KesuNumber kleinste(0);
    // Without this flag the starting 0 would win against positive amounts: 5 and 3 must give 3.
    // With no field present the result stays 0.
    bool erste = true;
    for (const FeldSchluessel& schluessel : liste.getSchluessel()) {
        if (!vorhanden(fall, schluessel, lfdNr, zeile)) continue;
        bool gefunden = false;
        const KesuNumber& zahl = fall.getFeldZahl(gefunden, schluessel.getFeldkennung(), static_cast<int32_t>(lfdNr),
                                                  static_cast<int32_t>(zeile));
        if (erste || zahl < kleinste) kleinste = zahl;
        erste = false;
    }
    return kleinste;
}

// False in just one situation: some field of the list is present in the rows, but the sum field is
// in none of them. A present sum, or no summand at all, gives true.
bool checkSummeNichtAngegeben(const data::SteuerFallFeldWerte& fall, const std::string& summenKennung,
                              const FeldSchluesselListe& liste, uint32_t lfdNr, uint32_t ersteZeile,
                              uint32_t letzteZeile) {
    const FeldSchluesselListe summe(summenKennung);
    return irgendeinerVorhanden(fall, summe, lfdNr, ersteZeile, letzteZeile) ||
           !irgendeinerVorhanden(fall, liste, lfdNr, ersteZeile, letzteZeile);
}

}  // namespace kesu::kesubasis
