/*
 * Derives a value for target fields from source fields of the same form instance, as a sum,
 * difference, weighted sum or sum of products. Nearly all functions first ask whether the targets
 * are absent and some source is present, and return 0 if not, so a caller cannot tell a refused
 * condition from a computed 0. The variants ending in 64 calculate in int64_t through plus64,
 * minus64 and mal64, the others in double. summeWennVorhanden turns the condition round and wants
 * the targets present. Only the two fuegeProduktEin forms write a field; the rest leave that to
 * the caller.
 */
#include "checks/Uebertragswerte.h"

#include "base/NumberTexts.h"
#include "checks/FeldZugriff.h"
#include "checks/Feldwerte.h"
#include "checks/Ganzzahl64.h"
#include "checks/Summen.h"
#include "checks/Vorhandensein.h"

namespace checkORLU {
namespace {

// The value of the i-th factor, 1 beyond the last.
template <class Faktoren, class Lesen>
auto faktorAn(const Faktoren& faktoren, std::size_t i, Lesen lesen) -> decltype(lesen(faktoren[0])) {
    // The 1 takes the type that lesen returns, so the same code serves double and int64_t. The
    // faktoren[0] in the return type is never evaluated, which makes an empty list valid here.
    return i < faktoren.size() ? lesen(faktoren[i]) : 1;
}

}  // namespace

double uebertragSumme(const SchluesselListe& ziele, const std::string& zielZeile, const SchluesselListe& quellen,
                      const std::string& quellZeile, BlockZeiger block, const std::string& jahr,
                      const std::string& lfdNr) {
    if (!alleFehlenUndEinesVorhanden(ziele, zielZeile, quellen, quellZeile, block, jahr, lfdNr)) return 0.0;
    return summeZeile(quellen, quellZeile, block, jahr, lfdNr);
}

// Subtracts the later sources from the first, so the order of the list matters: 100, 30 and 20
// give 50. A single source is returned as it is.
double uebertragDifferenz(const SchluesselListe& ziele, const std::string& zielZeile,
                          const SchluesselListe& quellen, const std::string& quellZeile, BlockZeiger block,
                          const std::string& jahr, const std::string& lfdNr) {
    if (!alleFehlenUndEinesVorhanden(ziele, zielZeile, quellen, quellZeile, block, jahr, lfdNr)) return 0.0;
    double differenz = 0.0;
    for (std::size_t i = 0; i < quellen.size(); ++i) {
        const double wert = holeZahlwert(block, jahr, quellen[i], quellZeile, lfdNr);
        // The first value has to be assigned, not subtracted from the initial 0, or 100, 30 and 20
        // would give -150.
        differenz = i == 0 ? wert : differenz - wert;
    }
    return differenz;
}

double uebertragSummeMalWert(const SchluesselListe& ziele, const std::string& zielZeile,
                             const SchluesselListe& quellen, const std::string& quellZeile,
                             const std::string& faktorKennung, BlockZeiger block, const std::string& jahr,
                             const std::string& lfdNr) {
    if (!alleFehlenUndEinesVorhanden(ziele, zielZeile, quellen, quellZeile, block, jahr, lfdNr)) return 0.0;
    // The factor is read in the source row. Its presence is not part of the condition above, which
    // covers only targets and sources.
    return summeZeile(quellen, quellZeile, block, jahr, lfdNr) *
           holeZahlwert(block, jahr, faktorKennung, quellZeile, lfdNr);
}

double uebertragSummeMalZahl(const SchluesselListe& ziele, const std::string& zielZeile,
                             const SchluesselListe& quellen, const std::string& quellZeile, const double& faktor,
                             BlockZeiger block, const std::string& jahr, const std::string& lfdNr) {
    if (!alleFehlenUndEinesVorhanden(ziele, zielZeile, quellen, quellZeile, block, jahr, lfdNr)) return 0.0;
    return summeZeile(quellen, quellZeile, block, jahr, lfdNr) * faktor;
}

// Weights belong to sources by position. Sources 10, 20 and 30 with the weights 2 and -1 give 20 -
// 20 + 30 = 30, as the third has no weight and counts once. Surplus weights are ignored.
double uebertragSummeGewichtet(const SchluesselListe& ziele, const std::string& zielZeile,
                               const SchluesselListe& quellen, const std::string& quellZeile,
                               const std::vector<double>& gewichte, BlockZeiger block, const std::string& jahr,
                               const std::string& lfdNr) {
    if (!alleFehlenUndEinesVorhanden(ziele, zielZeile, quellen, quellZeile, block, jahr, lfdNr)) return 0.0;
    double summe = 0.0;
    for (std::size_t i = 0; i < quellen.size(); ++i) {
        summe += holeZahlwert(block, jahr, quellen[i], quellZeile, lfdNr) *
                 faktorAn(gewichte, i, [](double gewicht) { return gewicht; });
    }
    return summe;
}

// The first argument is unnamed and has no effect. Targets, sources and factors all share one row
// here, unlike in the 64-bit form.
double uebertragSkalarprodukt(const std::string&, const SchluesselListe& ziele, const SchluesselListe& quellen,
                              const SchluesselListe& faktorKennungen, const std::string& zeile, BlockZeiger block,
                              const std::string& jahr, const std::string& lfdNr) {
    if (!alleFehlenUndEinesVorhanden(ziele, zeile, quellen, zeile, block, jahr, lfdNr)) return 0.0;
    const auto lesen = [&](const std::string& kennung) { return holeZahlwert(block, jahr, kennung, zeile, lfdNr); };
    double summe = 0.0;
    // Each source is multiplied by the factor field at the same position, or by 1 when the factor
    // list is shorter: sources 4 and 5 with one factor of 3 give 12 + 5 = 17.
    for (std::size_t i = 0; i < quellen.size(); ++i) summe += lesen(quellen[i]) * faktorAn(faktorKennungen, i, lesen);
    return summe;
}

int64_t uebertragSumme64(const SchluesselListe& ziele, const std::string& zielZeile, const SchluesselListe& quellen,
                         const std::string& quellZeile, BlockZeiger block, const std::string& jahr,
                         const std::string& lfdNr) {
    // The empty weight list makes each weight 1, which leaves a plain sum and keeps condition and
    // arithmetic in one place.
    return uebertragSummeGewichtet64(ziele, zielZeile, quellen, quellZeile, {}, block, jahr, lfdNr);
}

int64_t uebertragDifferenz64(const SchluesselListe& ziele, const std::string& zielZeile,
                             const SchluesselListe& quellen, const std::string& quellZeile, BlockZeiger block,
                             const std::string& jahr, const std::string& lfdNr) {
    if (!alleFehlenUndEinesVorhanden(ziele, zielZeile, quellen, quellZeile, block, jahr, lfdNr)) return 0;
    int64_t differenz = 0;
    for (std::size_t i = 0; i < quellen.size(); ++i) {
        const int64_t wert = holeGanzzahl64(block, jahr, quellen[i], quellZeile, lfdNr);
        // As in the double version, the first value is the starting point and the order of the
        // sources counts.
        differenz = i == 0 ? wert : minus64(differenz, wert);
    }
    return differenz;
}

int64_t uebertragSummeGewichtet64(const SchluesselListe& ziele, const std::string& zielZeile,
                                  const SchluesselListe& quellen, const std::string& quellZeile,
                                  const std::vector<int32_t>& gewichte, BlockZeiger block, const std::string& jahr,
                                  const std::string& lfdNr) {
    if (!alleFehlenUndEinesVorhanden(ziele, zielZeile, quellen, quellZeile, block, jahr, lfdNr)) return 0;
    int64_t summe = 0;
    for (std::size_t i = 0; i < quellen.size(); ++i) {
        // Widened from 32 bits before the product, so that mal64 gets two 64-bit operands.
        const int64_t gewicht = faktorAn(gewichte, i, [](int32_t g) { return static_cast<int64_t>(g); });
        summe = plus64(summe, mal64(holeGanzzahl64(block, jahr, quellen[i], quellZeile, lfdNr), gewicht));
    }
    return summe;
}

int64_t uebertragSkalarprodukt64(const SchluesselListe& ziele, const std::string& zielZeile,
                                 const SchluesselListe& quellen, const std::string& quellZeile,
                                 const SchluesselListe& faktorKennungen, const std::string& faktorZeile,
                                 BlockZeiger block, const std::string& jahr, const std::string& lfdNr) {
    if (!alleFehlenUndEinesVorhanden(ziele, zielZeile, quellen, quellZeile, block, jahr, lfdNr)) return 0;
    // Reads factors only, at faktorZeile. The sources come from quellZeile and are therefore read
    // separately in the loop; using this lambda for them would take them from the wrong row.
    const auto lesen = [&](const std::string& kennung) {
        return holeGanzzahl64(block, jahr, kennung, faktorZeile, lfdNr);
    };
    int64_t summe = 0;
    for (std::size_t i = 0; i < quellen.size(); ++i) {
        const int64_t wert = holeGanzzahl64(block, jahr, quellen[i], quellZeile, lfdNr);
        summe = plus64(summe, mal64(wert, faktorAn(faktorKennungen, i, lesen)));
    }
    return summe;
}

double summeWennVorhanden(const SchluesselListe& ziele, const std::string& zielZeile,
                          const SchluesselListe& quellen, const std::string& quellZeile, BlockZeiger block,
                          const std::string& jahr, const std::string& lfdNr) {
    // The opposite condition to the functions above: the sum is wanted when the targets are there,
    // for instance to set beside them.
    if (!alleVorhandenUndEinesVorhanden(ziele, zielZeile, quellen, quellZeile, block, jahr, lfdNr)) return 0.0;
    return summeZeile(quellen, quellZeile, block, jahr, lfdNr);
}

// Fills the target with (k1 - k2) * k3 * faktor. The condition asks only for an absent target and
// a present k1; k2 and k3 are read without a presence check.
void fuegeProduktEin(const std::string& ziel, const std::string& k1, const std::string& k2, const std::string& k3,
                     double faktor, const std::string& zeile, BlockZeiger block, const std::string& jahr,
                     const std::string& lfdNr) {
    if (!fehltUndVorhanden(ziel, zeile, k1, zeile, block, jahr, lfdNr)) return;
    const auto v = [&](const std::string& kennung) { return holeZahlwert(block, jahr, kennung, zeile, lfdNr); };
    const double produkt = (v(k1) - v(k2)) * v(k3) * faktor;
    // A product of zero or less leaves the target absent. With 1000, 200 and 5 and a factor of
    // 0.01 the product is 800 * 5 * 0.01 = 40 and is entered. The test looks at the product before
    // it is formatted.
    if (produkt > 0) fuegeWertEin(block, jahr, ziel, zeile, lfdNr, "N", "R", kesu::util::formatDecimal(produkt, 2));
}

void fuegeProduktEin(const std::string& ziel, const std::string& k1, const std::string& k2, const std::string& k3,
                     const std::string& k4, double faktor, const std::string& zeile, BlockZeiger block,
                     const std::string& jahr, const std::string& lfdNr) {
    if (!fehltUndVorhanden(ziel, zeile, k1, zeile, block, jahr, lfdNr)) return;
    const auto v = [&](const std::string& kennung) { return holeZahlwert(block, jahr, kennung, zeile, lfdNr); };
    // k4 is subtracted along with k2 although it follows k3 in the argument list. With 1000, 200,
    // 5 and 100 and a factor of 0.01 the result is 700 * 5 * 0.01 = 35.
    const double produkt = (v(k1) - v(k2) - v(k4)) * v(k3) * faktor;
    if (produkt > 0) fuegeWertEin(block, jahr, ziel, zeile, lfdNr, "N", "R", kesu::util::formatDecimal(produkt, 2));
}

}  // namespace checkORLU
