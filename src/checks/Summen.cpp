/*
 * Adds up field values over a key list at one row or over a range of rows for one key, and picks a
 * highest amount. The getters of Feldwerte supply the values, so an absent field adds 0 whether or
 * not presence is asked first. The double, Betrag and 64-bit variants differ in how they add:
 * binary fractions, decimals, or whole numbers that stop at the ends of the range.
 */
#include "checks/Summen.h"

#include <stdexcept>

#include "checks/FeldZugriff.h"
#include "checks/Feldwerte.h"
#include "checks/Ganzzahl64.h"
#include "checks/Vorhandensein.h"

namespace checkORLU {

double summeZeile(const SchluesselListe& liste, const std::string& zeile, BlockZeiger block, const std::string& jahr,
                  const std::string& lfdNr) {
    double summe = 0.0;
    for (const std::string& feldkennung : liste) summe += holeZahlwert(block, jahr, feldkennung, zeile, lfdNr);
    return summe;
}

Betrag summeBetraegeZeile(const SchluesselListe& liste, const std::string& zeile, BlockZeiger block,
                          const std::string& jahr, const std::string& lfdNr) {
    Betrag summe;
    // Adding decimals avoids the binary rounding of the double sum, where 0.1 + 0.2 comes out
    // slightly above 0.3.
    for (const std::string& feldkennung : liste) summe = summe + holeBetrag(block, jahr, feldkennung, zeile, lfdNr);
    return summe;
}

double summeZeile(const SchluesselListe& liste, BlockZeiger block, const std::string& jahr, const std::string& zeile,
                  const std::string& lfdNr) {
    return summeZeile(liste, zeile, block, jahr, lfdNr);
}

double summeZeilen(BlockZeiger block, const std::string& feldkennung, const std::string& jahr, int32_t ersteZeile,
                   int32_t letzteZeile, const std::string& lfdNr) {
    double summe = 0.0;
    for (int32_t zeile = ersteZeile; zeile <= letzteZeile; ++zeile) {
        const std::string text = zeilenText(zeile);
        if (istVorhanden(block, jahr, feldkennung, text, lfdNr) == 1) {
            summe += holeZahlwert(block, jahr, feldkennung, text, lfdNr);
        }
    }
    return summe;
}

int64_t summeZeile64(const SchluesselListe& liste, BlockZeiger block, const std::string& jahr,
                     const std::string& zeile, const std::string& lfdNr) {
    int64_t summe = 0;
    for (const std::string& feldkennung : liste) {
        if (istVorhanden(block, jahr, feldkennung, zeile, lfdNr) == 1) {
            // Each value loses its decimals before it is added, so 1,60 and 1,60 give 2 and not 3.
            // Once a sum has stopped at the upper end, a later negative value still lowers it, so
            // the order of the keys can matter in that case.
            summe = plus64(summe, holeGanzzahl64(block, jahr, feldkennung, zeile, lfdNr));
        }
    }
    return summe;
}

int64_t summeZeilen64(BlockZeiger block, const std::string& feldkennung, const std::string& jahr,
                      int32_t ersteZeile, int32_t letzteZeile, const std::string& lfdNr) {
    int64_t summe = 0;
    for (int32_t zeile = ersteZeile; zeile <= letzteZeile; ++zeile) {
        const std::string text = zeilenText(zeile);
        if (istVorhanden(block, jahr, feldkennung, text, lfdNr) == 1) {
            summe = plus64(summe, holeGanzzahl64(block, jahr, feldkennung, text, lfdNr));
        }
    }
    return summe;
}

double hoechsterBetrag(const SchluesselListe& liste, const std::string& zeile, BlockZeiger block,
                       const std::string& jahr, const std::string& lfdNr) {
    // The list is indexed without a bounds check below, so a short one has to be refused first.
    // Keys after the fourth are ignored.
    if (liste.size() < 4) {
        throw std::invalid_argument("hoechsterBetrag: the key list needs four keys, it has " +
                                    std::to_string(liste.size()));
    }
    auto wert = [&](std::size_t i) { return holeZahlwert(block, jahr, liste[i], zeile, lfdNr); };
    const double v4 = wert(3);
    double hoechster = wert(0);
    // With the values 10, 4, 7 and 5 the candidates are 9 and 12, so the result is 12. The strict
    // comparison keeps the earlier amount on a tie.
    for (const double kandidat : {wert(1) + v4, wert(2) + v4}) {
        if (kandidat > hoechster) hoechster = kandidat;
    }
    return hoechster;
}

}  // namespace checkORLU
