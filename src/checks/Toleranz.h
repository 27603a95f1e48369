#pragma once
// Tolerance comparisons of amounts. Every bound is strict: a value on a bound
// is outside. Amounts read from the case compare as the decimals their texts
// say, so a distance just below the bound is inside however many decimals it
// has.
#include <cstdint>

#include "checks/Betrag.h"
#include "kesu/kesubasis/KesuNumber.h"

namespace checkORLU {

// a within 0.001 of b: the tolerance from 2007.
bool annaehernd(const Betrag& a, const Betrag& b);
// a within 2.01 of b: the tolerance of 2005 and 2006.
bool annaeherndAlt(const Betrag& a, const Betrag& b);
// a within 5.01 of b.
bool annaeherndWeit(const Betrag& a, const Betrag& b);

// a rounded to two decimals within "0,02" of b.
bool gerundetAnnaehernd(const kesu::kesubasis::KesuNumber& a, const kesu::kesubasis::KesuNumber& b);
// a within 6 of b.
bool zahlAnnaehernd6(const kesu::kesubasis::KesuNumber& a, const kesu::kesubasis::KesuNumber& b);
// a within 3 or 6 of b.
bool ganzzahlAnnaehernd3(int64_t a, int64_t b);
bool ganzzahlAnnaehernd6(int64_t a, int64_t b);
// a rounded to an integer away from zero equals b, or else a cut toward zero does.
bool gerundetGleich(const kesu::kesubasis::KesuNumber& a, const kesu::kesubasis::KesuNumber& b);

// x + 0.5 rounded down, saturating at the 64-bit range; 0 for NaN.
int64_t rundeAufGanzzahl(double x);
// x cut toward zero, saturating at the 64-bit range; 0 for NaN.
int64_t schneideAufGanzzahl(double x);
// Whole cents of an amount, cut toward zero as schneideAufGanzzahl does.
int64_t cent(double betrag);

}  // namespace checkORLU
