/*
 * Compares a target field with a sum, or with the difference of two sums, and reports a mismatch
 * on the target. The forms with error numbers go through vergleichImJahr, which turns the year
 * into a tolerance and a number, and then call the form taking a Summenvergleich. That form
 * collects rows with summiere and ends in vergleicheMitZiel. Two checks at the end work on the
 * case object: pruefeSummeAngegeben reports a missing sum key, while pruefeZeilensummeExakt only
 * returns a verdict. The error flag is not cleared here, so one flag can run through several
 * checks and keeps an earlier 1.
 */
#include "checks/Summenpruefungen.h"

#include <cmath>
#include <optional>

#include "base/NumberTexts.h"
#include "checks/FeldZugriff.h"
#include "checks/Feldwerte.h"
#include "checks/MeldeFehlerFeldDirekt.h"
#include "checks/Summen.h"
#include "checks/Toleranz.h"
#include "checks/Vorhandensein.h"
#include "hostapi/RegelKennung.h"
#include "kesu/data/FeldListenFunktionen.h"
#include "kesu/data/KESUSteuerFallBase.h"

namespace checkORLU {
namespace {

// Presence, value and report of the target use this same row text, so the three refer to one
// field.
const std::string kZielZeile = "01";

// Which rows of a source list join the sum.
enum class Bedingung {
    zielUndQuelle,  // the target and some source present
    zielOderQuelle  // the target or some source present
};

// Picks the reporting call in vergleicheMitZiel; the comparison before it is the same for both.
enum class Meldung { feldliste, feld };

// Equal on the decimal grid of 0.00001: a distance below half a step is the
// binary noise of summed amounts (0,10 + 0,20 is not 0,30 in double), any
// larger one a real difference, however small (5 against 5,0005).
bool gleichAufRaster(double a, double b) {
    constexpr double halberSchritt = 0.000005;
    // 0.1 + 0.2 misses 0.3 by about 6e-17 and counts as equal; 5 and 5.0005 lie 0.0005 apart, a
    // hundred times the bound. NaN on either side compares false and so counts as different.
    return std::fabs(a - b) < halberSchritt;
}

// The sum needs the separate mark because 0 is ambiguous: rows holding 5 and -5 also add up to 0,
// yet must be compared, while no row at all may mean that nothing is checked.
struct Zeilensumme {
    Betrag summe;
    bool gefunden = false;
};

// The choice by year of the forms with two numbers: 2005 and 2006 without
// their own number compare nothing; a number from 2007 is reported as given.
std::optional<Summenvergleich> vergleichImJahr(const std::string& jahrText, uint32_t fehlerNummerAlt,
                                               uint32_t fehlerNummer) {
    const int32_t jahr = kesu::util::atoiString(jahrText);
    const Toleranzvergleich toleranz = toleranzImJahr(jahr);
    // Has to precede the branch on 2006, which has no lower bound: without it an earlier year
    // would be treated like 2005.
    if (toleranz == nullptr) return std::nullopt;
    if (jahr <= 2006) {
        // 0 means "no check" for the old years only. With the numbers 0 and 34, the year 2006
        // yields nothing and 2007 yields 34; with 12 and 34, 2006 yields 12.
        if (fehlerNummerAlt == 0) return std::nullopt;
        return Summenvergleich{toleranz, fehlerNummerAlt};
    }
    return Summenvergleich{toleranz, fehlerNummer};
}

// Walks the rows and adds the sources of each row that meets the condition. A row that joins is
// summed over the whole list, not just over the source that let it in. When no row joins, the
// result keeps its default sum and gefunden stays false, and the caller decides what that means.
Zeilensumme summiere(const SchluesselListe& quellen, const std::string& ziel, Bedingung bedingung,
                     BlockZeiger block, const std::string& jahr, const std::string& lfdNr, Quellzeilen zeilen) {
    // The target stands in row "01" whatever row is summed: asked once, not per row.
    const bool zielVorhanden = istVorhanden(block, jahr, ziel, kZielZeile, lfdNr) == 1;
    Zeilensumme ergebnis;
    if (bedingung == Bedingung::zielUndQuelle && !zielVorhanden) return ergebnis;
    // A present target satisfies zielOderQuelle by itself, so each row joins without asking for
    // sources and gefunden becomes true even if there are none. In the other cases left here a row
    // needs a source of its own.
    const bool jedeZeile = bedingung == Bedingung::zielOderQuelle && zielVorhanden;
    const int32_t letzteZeile = zeilen == Quellzeilen::alleZeilen ? kLetzteZeile : 1;
    for (int32_t i = 1; i <= letzteZeile; ++i) {
        const std::string zeile = zeilenText(i);
        if (!jedeZeile && !einesVorhandenGleich(quellen, block, jahr, zeile, lfdNr, 1)) continue;
        ergebnis.summe = ergebnis.summe + summeBetraegeZeile(quellen, zeile, block, jahr, lfdNr);
        ergebnis.gefunden = true;
    }
    return ergebnis;
}

// Reports when the target's amount and the sum are not within the tolerance. A target of 100
// against a sum of 102 passes in 2006 (2 is below 2.01) but is reported from 2007, where the bound
// is 0.001. On a match the flag is left as it was.
void vergleicheMitZiel(const Betrag& summe, const std::string& ziel, BlockZeiger block, const std::string& jahr,
                       const std::string& lfdNr, int32_t& fehlerFlag, const Summenvergleich& vergleich,
                       Meldung meldung) {
    if (vergleich.innerhalb(holeBetrag(block, jahr, ziel, kZielZeile, lfdNr), summe)) return;
    fehlerFlag = 1;
    if (meldung == Meldung::feldliste) {
        meldeFehlerFeldliste(block, jahr, ziel, kZielZeile, lfdNr, vergleich.fehlerNummer, 0);
    } else {
        meldeFehlerFeld(block, jahr, ziel, kZielZeile, lfdNr, vergleich.fehlerNummer);
    }
}

// Shared body of the pruefeSummeAngegeben forms. The row to report is passed apart from the rows
// to search, since a range has no single row of its own.
bool summeAngegebenSonstMelden(kesu::data::KESUSteuerFallBase& steuerFall, kesu::data::FehlerSammler& fehlerSammler,
                               uint32_t fehlerNummer, int32_t& fehlerFlag, const std::string& summenKennung,
                               const kesu::kesubasis::FeldSchluesselListe& liste, uint32_t lfdNr,
                               uint32_t ersteZeile, uint32_t letzteZeile, uint32_t meldeZeile) {
    // Read the result by its use, not by the name: true means there is nothing to report.
    if (kesu::kesubasis::checkSummeNichtAngegeben(steuerFall, summenKennung, liste, lfdNr, ersteZeile, letzteZeile)) {
        return true;
    }
    // The flag is handed to the report call rather than set in this function.
    meldeFehlerFeldDirekt(fehlerSammler, fehlerFlag, kesu::kesubasis::RegelKennung(std::string()), fehlerNummer,
                          summenKennung, static_cast<int32_t>(lfdNr), static_cast<int32_t>(meldeZeile));
    return false;
}

}  // namespace

void pruefeSumme(const SchluesselListe& quellen, const std::string& ziel, BlockZeiger block,
                 const std::string& jahr, const std::string& lfdNr, int32_t& fehlerFlag,
                 const Summenvergleich& vergleich, Quellzeilen zeilen) {
    // An absent target or a lack of sources leaves gefunden false, so the check ends silently with
    // the flag untouched.
    const Zeilensumme summe = summiere(quellen, ziel, Bedingung::zielUndQuelle, block, jahr, lfdNr, zeilen);
    if (!summe.gefunden) return;
    vergleicheMitZiel(summe.summe, ziel, block, jahr, lfdNr, fehlerFlag, vergleich, Meldung::feldliste);
}

// An empty result of vergleichImJahr skips the check altogether, before any field is looked up.
void pruefeSumme(const SchluesselListe& quellen, const std::string& ziel, BlockZeiger block,
                 const std::string& jahr, const std::string& lfdNr, int32_t& fehlerFlag, uint32_t fehlerNummerAlt,
                 uint32_t fehlerNummer, Quellzeilen zeilen) {
    if (const auto vergleich = vergleichImJahr(jahr, fehlerNummerAlt, fehlerNummer)) {
        pruefeSumme(quellen, ziel, block, jahr, lfdNr, fehlerFlag, *vergleich, zeilen);
    }
}

void pruefeSumme(const std::string& quelle, const std::string& ziel, BlockZeiger block, const std::string& jahr,
                 const std::string& lfdNr, int32_t& fehlerFlag, uint32_t fehlerNummerAlt, uint32_t fehlerNummer,
                 Quellzeilen zeilen) {
    pruefeSumme(SchluesselListe{quelle}, ziel, block, jahr, lfdNr, fehlerFlag, fehlerNummerAlt, fehlerNummer, zeilen);
}

// The 0 passed as the old number switches the check off for 2005 and 2006. This form differs from
// the one above by a single number argument, so dropping one number at a call still compiles but
// loses those two years.
void pruefeSumme(const std::string& quelle, const std::string& ziel, BlockZeiger block, const std::string& jahr,
                 const std::string& lfdNr, int32_t& fehlerFlag, uint32_t fehlerNummer, Quellzeilen zeilen) {
    pruefeSumme(SchluesselListe{quelle}, ziel, block, jahr, lfdNr, fehlerFlag, 0, fehlerNummer, zeilen);
}

void pruefeSumme(const SchluesselListe& quellen, const std::string& ziel, BlockZeiger block,
                 const std::string& jahr, const std::string& lfdNr, int32_t& fehlerFlag, uint32_t fehlerNummer,
                 Quellzeilen zeilen) {
    pruefeSumme(quellen, ziel, block, jahr, lfdNr, fehlerFlag, 0, fehlerNummer, zeilen);
}

// Stricter than pruefeSumme: a target of 50 without any source is compared with 0 and reported,
// and so is a source sum of 50 without a target. pruefeSumme stays silent in both cases.
void pruefeSummeFeld(const SchluesselListe& quellen, const std::string& ziel, BlockZeiger block,
                     const std::string& jahr, const std::string& lfdNr, int32_t& fehlerFlag,
                     const Summenvergleich& vergleich, Quellzeilen zeilen) {
    const Zeilensumme summe = summiere(quellen, ziel, Bedingung::zielOderQuelle, block, jahr, lfdNr, zeilen);
    if (!summe.gefunden) return;
    vergleicheMitZiel(summe.summe, ziel, block, jahr, lfdNr, fehlerFlag, vergleich, Meldung::feld);
}

void pruefeSummeFeld(const SchluesselListe& quellen, const std::string& ziel, BlockZeiger block,
                     const std::string& jahr, const std::string& lfdNr, int32_t& fehlerFlag,
                     uint32_t fehlerNummerAlt, uint32_t fehlerNummer, Quellzeilen zeilen) {
    if (const auto vergleich = vergleichImJahr(jahr, fehlerNummerAlt, fehlerNummer)) {
        pruefeSummeFeld(quellen, ziel, block, jahr, lfdNr, fehlerFlag, *vergleich, zeilen);
    }
}

void pruefeSummenDifferenz(const SchluesselListe& listeA, const SchluesselListe& listeB, const std::string& ziel,
                           BlockZeiger block, const std::string& jahr, const std::string& lfdNr,
                           int32_t& fehlerFlag, const Summenvergleich& vergleich, Quellzeilen zeilen) {
    const Zeilensumme a = summiere(listeA, ziel, Bedingung::zielUndQuelle, block, jahr, lfdNr, zeilen);
    const Zeilensumme b = summiere(listeB, ziel, Bedingung::zielUndQuelle, block, jahr, lfdNr, zeilen);
    // One list with a row is enough; the other then enters with its default sum. With A at 300 and
    // B at 120 the target must be near 180, with B absent near 300. An absent target leaves both
    // lists without a row.
    if (!a.gefunden && !b.gefunden) return;
    vergleicheMitZiel(a.summe - b.summe, ziel, block, jahr, lfdNr, fehlerFlag, vergleich, Meldung::feldliste);
}

void pruefeSummenDifferenz(const SchluesselListe& listeA, const SchluesselListe& listeB, const std::string& ziel,
                           BlockZeiger block, const std::string& jahr, const std::string& lfdNr,
                           int32_t& fehlerFlag, uint32_t fehlerNummerAlt, uint32_t fehlerNummer, Quellzeilen zeilen) {
    if (const auto vergleich = vergleichImJahr(jahr, fehlerNummerAlt, fehlerNummer)) {
        pruefeSummenDifferenz(listeA, listeB, ziel, block, jahr, lfdNr, fehlerFlag, *vergleich, zeilen);
    }
}

void pruefeSummenDifferenzFeld(const SchluesselListe& listeA, const SchluesselListe& listeB,
                               const std::string& ziel, BlockZeiger block, const std::string& jahr,
                               const std::string& lfdNr, int32_t& fehlerFlag, const Summenvergleich& vergleich,
                               Quellzeilen zeilen) {
    const Zeilensumme a = summiere(listeA, ziel, Bedingung::zielOderQuelle, block, jahr, lfdNr, zeilen);
    const Zeilensumme b = summiere(listeB, ziel, Bedingung::zielOderQuelle, block, jahr, lfdNr, zeilen);
    // No test of gefunden is needed: with target and sources all absent, 0 meets 0 and lies within
    // the tolerance.
    vergleicheMitZiel(a.summe - b.summe, ziel, block, jahr, lfdNr, fehlerFlag, vergleich, Meldung::feld);
}

void pruefeSummenDifferenzFeld(const SchluesselListe& listeA, const SchluesselListe& listeB,
                               const std::string& ziel, BlockZeiger block, const std::string& jahr,
                               const std::string& lfdNr, int32_t& fehlerFlag, uint32_t fehlerNummerAlt,
                               uint32_t fehlerNummer, Quellzeilen zeilen) {
    if (const auto vergleich = vergleichImJahr(jahr, fehlerNummerAlt, fehlerNummer)) {
        pruefeSummenDifferenzFeld(listeA, listeB, ziel, block, jahr, lfdNr, fehlerFlag, *vergleich, zeilen);
    }
}

// Passes 0 as the old number, so 2005 and 2006 are not compared.
void pruefeSummenDifferenzFeld(const SchluesselListe& listeA, const SchluesselListe& listeB,
                               const std::string& ziel, BlockZeiger block, const std::string& jahr,
                               const std::string& lfdNr, int32_t& fehlerFlag, uint32_t fehlerNummer,
                               Quellzeilen zeilen) {
    pruefeSummenDifferenzFeld(listeA, listeB, ziel, block, jahr, lfdNr, fehlerFlag, 0, fehlerNummer, zeilen);
}

bool pruefeSummeAngegeben(kesu::data::KESUSteuerFallBase& steuerFall, kesu::data::FehlerSammler& fehlerSammler,
                          uint32_t fehlerNummer, int32_t& fehlerFlag, const std::string& summenKennung,
                          const kesu::kesubasis::FeldSchluesselListe& liste, uint32_t lfdNr, uint32_t zeile) {
    // The one row serves as first, last and reported row.
    return summeAngegebenSonstMelden(steuerFall, fehlerSammler, fehlerNummer, fehlerFlag, summenKennung, liste,
                                     lfdNr, zeile, zeile, zeile);
}

bool pruefeSummeAngegeben(kesu::data::KESUSteuerFallBase& steuerFall, kesu::data::FehlerSammler& fehlerSammler,
                          uint32_t fehlerNummer, int32_t& fehlerFlag, const std::string& summenKennung,
                          const kesu::kesubasis::FeldSchluesselListe& liste, uint32_t lfdNr, uint32_t ersteZeile,
                          uint32_t letzteZeile) {
    // The report goes to row 1 even when the range searched starts later.
    return summeAngegebenSonstMelden(steuerFall, fehlerSammler, fehlerNummer, fehlerFlag, summenKennung, liste,
                                     lfdNr, ersteZeile, letzteZeile, 1);
}

bool pruefeSummeAngegeben(kesu::data::KESUSteuerFallBase& steuerFall, kesu::data::FehlerSammler& fehlerSammler,
                          uint32_t fehlerNummer, int32_t& fehlerFlag, const std::string& summenKennung,
                          const kesu::kesubasis::FeldSchluesselListe& liste, uint32_t lfdNr) {
    return pruefeSummeAngegeben(steuerFall, fehlerSammler, fehlerNummer, fehlerFlag, summenKennung, liste, lfdNr, 1,
                                kLetzteZeile);
}

bool pruefeZeilensummeExakt(const kesu::data::KESUSteuerFallBase& steuerFall, BlockZeiger block,
                            const std::string& jahr, const std::string& summenKennung,
                            const std::string& postenKennung, uint32_t lfdNr, uint32_t anzahl) {
    const auto lfd = static_cast<int32_t>(lfdNr);
    // Without a total or without rows to add there is nothing to contradict, which counts as
    // passed.
    if (!steuerFall.hatFeld(summenKennung, lfd, 1) || anzahl == 0) return true;
    double summe = 0.0;
    bool gefunden = false;
    for (uint32_t zeile = 1; zeile <= anzahl; ++zeile) {
        // Rows may have gaps; an absent item is skipped and does not end the loop.
        if (!steuerFall.hatFeld(postenKennung, lfd, static_cast<int32_t>(zeile))) continue;
        summe += holeZahlwertNr(block, jahr, postenKennung, lfdNr, zeile);
        gefunden = true;
    }
    // The total is read only if some item was found. Items 0.10 and 0.20 match a total of 0.30,
    // while 0.31 gives false. Neither flag nor report is touched, so acting on false is left to
    // the caller.
    return !gefunden || gleichAufRaster(holeZahlwertNr(block, jahr, summenKennung, lfdNr, 1), summe);
}

}  // namespace checkORLU
