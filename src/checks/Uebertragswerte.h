#pragma once
// Guarded transfer values: an amount for the target keys computed from the
// source keys, 0 unless every target is absent at the target row and some
// source is present at the source row. The sources are read at the source row
// in list order; an absent, empty or non-numeric field counts 0.
#include <cstdint>
#include <string>
#include <vector>

#include "checks/BlockZeiger.h"
#include "checks/SchluesselListe.h"

namespace checkORLU {

// The sum of the sources.
double uebertragSumme(const SchluesselListe& ziele, const std::string& zielZeile, const SchluesselListe& quellen,
                      const std::string& quellZeile, BlockZeiger block, const std::string& jahr,
                      const std::string& lfdNr);
// The first source minus each further one.
double uebertragDifferenz(const SchluesselListe& ziele, const std::string& zielZeile,
                          const SchluesselListe& quellen, const std::string& quellZeile, BlockZeiger block,
                          const std::string& jahr, const std::string& lfdNr);
// The sum times the value of faktorKennung at the source row.
double uebertragSummeMalWert(const SchluesselListe& ziele, const std::string& zielZeile,
                             const SchluesselListe& quellen, const std::string& quellZeile,
                             const std::string& faktorKennung, BlockZeiger block, const std::string& jahr,
                             const std::string& lfdNr);
// The sum times faktor.
double uebertragSummeMalZahl(const SchluesselListe& ziele, const std::string& zielZeile,
                             const SchluesselListe& quellen, const std::string& quellZeile, const double& faktor,
                             BlockZeiger block, const std::string& jahr, const std::string& lfdNr);
// Each source times its weight; sources beyond the last weight count once.
double uebertragSummeGewichtet(const SchluesselListe& ziele, const std::string& zielZeile,
                               const SchluesselListe& quellen, const std::string& quellZeile,
                               const std::vector<double>& gewichte, BlockZeiger block, const std::string& jahr,
                               const std::string& lfdNr);
// Each source times the value of its factor key, all at the one row; sources
// beyond the last factor key count once. The first argument is not read.
double uebertragSkalarprodukt(const std::string& unbenutzt, const SchluesselListe& ziele,
                              const SchluesselListe& quellen, const SchluesselListe& faktorKennungen,
                              const std::string& zeile, BlockZeiger block, const std::string& jahr,
                              const std::string& lfdNr);

// The same in 64-bit integers (the integer parts of the amounts).
int64_t uebertragSumme64(const SchluesselListe& ziele, const std::string& zielZeile, const SchluesselListe& quellen,
                         const std::string& quellZeile, BlockZeiger block, const std::string& jahr,
                         const std::string& lfdNr);
int64_t uebertragDifferenz64(const SchluesselListe& ziele, const std::string& zielZeile,
                             const SchluesselListe& quellen, const std::string& quellZeile, BlockZeiger block,
                             const std::string& jahr, const std::string& lfdNr);
int64_t uebertragSummeGewichtet64(const SchluesselListe& ziele, const std::string& zielZeile,
                                  const SchluesselListe& quellen, const std::string& quellZeile,
                                  const std::vector<int32_t>& gewichte, BlockZeiger block, const std::string& jahr,
                                  const std::string& lfdNr);
// Each source times its factor key read at faktorZeile.
int64_t uebertragSkalarprodukt64(const SchluesselListe& ziele, const std::string& zielZeile,
                                 const SchluesselListe& quellen, const std::string& quellZeile,
                                 const SchluesselListe& faktorKennungen, const std::string& faktorZeile,
                                 BlockZeiger block, const std::string& jahr, const std::string& lfdNr);

// The sum of the sources when every target is present at the target row and
// some source at the source row; else 0.
double summeWennVorhanden(const SchluesselListe& ziele, const std::string& zielZeile,
                          const SchluesselListe& quellen, const std::string& quellZeile, BlockZeiger block,
                          const std::string& jahr, const std::string& lfdNr);

// When the target is absent and k1 present at the row: writes
// (v(k1) - v(k2)) * v(k3) * faktor, or with k4 (v(k1) - v(k2) - v(k4)) *
// v(k3) * faktor, with two decimals, but only when it is above 0.
void fuegeProduktEin(const std::string& ziel, const std::string& k1, const std::string& k2, const std::string& k3,
                     double faktor, const std::string& zeile, BlockZeiger block, const std::string& jahr,
                     const std::string& lfdNr);
void fuegeProduktEin(const std::string& ziel, const std::string& k1, const std::string& k2, const std::string& k3,
                     const std::string& k4, double faktor, const std::string& zeile, BlockZeiger block,
                     const std::string& jahr, const std::string& lfdNr);

}  // namespace checkORLU
