#pragma once
// Sum checks: a target field against the sum of its sources, reported by the
// check itself. The target is read and reported at row "01" of the form
// instance; the sources at row "01" only or at "01" to "99". The error flag is
// set to 1 before each report.
//
// Each check comes in two forms: one that compares as the caller's
// Summenvergleich says, whatever the year, and one that takes a number for
// 2005 and 2006 and one from 2007 and chooses by the period text's year: 2005
// and 2006 compare within 2.01 and report fehlerNummerAlt (no check when it
// is 0), from 2007 within 0.001 reporting fehlerNummer, earlier years never.
#include <cstdint>
#include <string>

#include "checks/BlockZeiger.h"
#include "checks/FehlerNummernJeJahr.h"
#include "checks/SchluesselListe.h"
#include "hostapi/FeldSchluesselListe.h"
#include "kesu/data/Forward.h"

namespace checkORLU {

// The rows of the sources that a sum check adds.
enum class Quellzeilen {
    ersteZeile,  // "01" only
    alleZeilen   // "01" to "99"
};

// Rows where the target and some source are present; nothing is checked when
// there is none. List report on the target.
void pruefeSumme(const SchluesselListe& quellen, const std::string& ziel, BlockZeiger block,
                 const std::string& jahr, const std::string& lfdNr, int32_t& fehlerFlag,
                 const Summenvergleich& vergleich, Quellzeilen zeilen);
void pruefeSumme(const SchluesselListe& quellen, const std::string& ziel, BlockZeiger block,
                 const std::string& jahr, const std::string& lfdNr, int32_t& fehlerFlag, uint32_t fehlerNummerAlt,
                 uint32_t fehlerNummer, Quellzeilen zeilen);
void pruefeSumme(const std::string& quelle, const std::string& ziel, BlockZeiger block, const std::string& jahr,
                 const std::string& lfdNr, int32_t& fehlerFlag, uint32_t fehlerNummerAlt, uint32_t fehlerNummer,
                 Quellzeilen zeilen);
// Without an error number for 2005 and 2006.
void pruefeSumme(const std::string& quelle, const std::string& ziel, BlockZeiger block, const std::string& jahr,
                 const std::string& lfdNr, int32_t& fehlerFlag, uint32_t fehlerNummer, Quellzeilen zeilen);
void pruefeSumme(const SchluesselListe& quellen, const std::string& ziel, BlockZeiger block,
                 const std::string& jahr, const std::string& lfdNr, int32_t& fehlerFlag, uint32_t fehlerNummer,
                 Quellzeilen zeilen);

// Rows where the target or some source is present (an absent target counts
// 0); nothing is checked when there is none. Field report on the target.
void pruefeSummeFeld(const SchluesselListe& quellen, const std::string& ziel, BlockZeiger block,
                     const std::string& jahr, const std::string& lfdNr, int32_t& fehlerFlag,
                     const Summenvergleich& vergleich, Quellzeilen zeilen);
void pruefeSummeFeld(const SchluesselListe& quellen, const std::string& ziel, BlockZeiger block,
                     const std::string& jahr, const std::string& lfdNr, int32_t& fehlerFlag,
                     uint32_t fehlerNummerAlt, uint32_t fehlerNummer, Quellzeilen zeilen);

// The target against sum A - sum B, each list summed as in pruefeSumme;
// checked when either list had a row. List report.
void pruefeSummenDifferenz(const SchluesselListe& listeA, const SchluesselListe& listeB, const std::string& ziel,
                           BlockZeiger block, const std::string& jahr, const std::string& lfdNr,
                           int32_t& fehlerFlag, const Summenvergleich& vergleich, Quellzeilen zeilen);
void pruefeSummenDifferenz(const SchluesselListe& listeA, const SchluesselListe& listeB, const std::string& ziel,
                           BlockZeiger block, const std::string& jahr, const std::string& lfdNr,
                           int32_t& fehlerFlag, uint32_t fehlerNummerAlt, uint32_t fehlerNummer, Quellzeilen zeilen);
// Each list summed as in pruefeSummeFeld; always checked (nothing present
// compares 0 with 0). Field report.
void pruefeSummenDifferenzFeld(const SchluesselListe& listeA, const SchluesselListe& listeB,
                               const std::string& ziel, BlockZeiger block, const std::string& jahr,
                               const std::string& lfdNr, int32_t& fehlerFlag, const Summenvergleich& vergleich,
                               Quellzeilen zeilen);
void pruefeSummenDifferenzFeld(const SchluesselListe& listeA, const SchluesselListe& listeB,
                               const std::string& ziel, BlockZeiger block, const std::string& jahr,
                               const std::string& lfdNr, int32_t& fehlerFlag, uint32_t fehlerNummerAlt,
                               uint32_t fehlerNummer, Quellzeilen zeilen);
void pruefeSummenDifferenzFeld(const SchluesselListe& listeA, const SchluesselListe& listeB,
                               const std::string& ziel, BlockZeiger block, const std::string& jahr,
                               const std::string& lfdNr, int32_t& fehlerFlag, uint32_t fehlerNummer,
                               Quellzeilen zeilen);

// On the given case and sink: true unless some key of the list is present in
// the rows while the sum key is not; then a field report on the sum key with
// the empty rule name, the flag set to 1 and false. The first form asks one
// row and reports it; the others report row 1.
bool pruefeSummeAngegeben(kesu::data::KESUSteuerFallBase& steuerFall, kesu::data::FehlerSammler& fehlerSammler,
                          uint32_t fehlerNummer, int32_t& fehlerFlag, const std::string& summenKennung,
                          const kesu::kesubasis::FeldSchluesselListe& liste, uint32_t lfdNr, uint32_t zeile);
bool pruefeSummeAngegeben(kesu::data::KESUSteuerFallBase& steuerFall, kesu::data::FehlerSammler& fehlerSammler,
                          uint32_t fehlerNummer, int32_t& fehlerFlag, const std::string& summenKennung,
                          const kesu::kesubasis::FeldSchluesselListe& liste, uint32_t lfdNr, uint32_t ersteZeile,
                          uint32_t letzteZeile);
// Rows 1 to 99.
bool pruefeSummeAngegeben(kesu::data::KESUSteuerFallBase& steuerFall, kesu::data::FehlerSammler& fehlerSammler,
                          uint32_t fehlerNummer, int32_t& fehlerFlag, const std::string& summenKennung,
                          const kesu::kesubasis::FeldSchluesselListe& liste, uint32_t lfdNr);

// The total at row 1 equals the sum of the item over the rows 1 to anzahl
// where the case holds it, exactly on a decimal grid of 0.00001. True when the total is absent, anzahl
// is 0 or no item row is present. Presence is asked of the given case, values
// are read from the current one.
bool pruefeZeilensummeExakt(const kesu::data::KESUSteuerFallBase& steuerFall, BlockZeiger block,
                            const std::string& jahr, const std::string& summenKennung,
                            const std::string& postenKennung, uint32_t lfdNr, uint32_t anzahl);

}  // namespace checkORLU
