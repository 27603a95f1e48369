#include "checks/Toleranz.h"

#include <cmath>
#include <limits>

namespace checkORLU {
namespace {

using kesu::kesubasis::KesuNumber;

// Amounts are decimals, but their doubles carry binary noise: 10,001 - 10 comes
// out a hair below 0.001, and 60 + 37,99 a hair above 97,99, so 100 would lie
// inside 2.01 of it. A distance within half of 0.00001 of the tolerance
// therefore counts as on the bound, which the strict bound keeps outside.
constexpr double kRauschen = 0.000005;

bool innerhalb(double a, double b, double toleranz) { return std::fabs(a - b) < toleranz - kRauschen; }

// |a - b| < toleranz without the overflow of b - toleranz or b + toleranz at
// the ends of the range (amount texts saturate there).
bool ganzzahlInnerhalb(int64_t a, int64_t b, uint64_t toleranz) {
    const uint64_t abstand = a >= b ? static_cast<uint64_t>(a) - static_cast<uint64_t>(b)
                                    : static_cast<uint64_t>(b) - static_cast<uint64_t>(a);
    return abstand < toleranz;
}

}  // namespace

bool annaehernd(double a, double b) { return innerhalb(a, b, 0.001); }

bool annaeherndAlt(double a, double b) { return innerhalb(a, b, 2.01); }

bool annaeherndWeit(double a, double b) { return innerhalb(a, b, 5.01); }

bool gerundetAnnaehernd(const KesuNumber& a, const KesuNumber& b) {
    const KesuNumber gerundet(a.toString(2, false, KesuNumber::KAUFMAENNISCH));
    const KesuNumber toleranz("0,02");
    return b - toleranz < gerundet && b + toleranz > gerundet;
}

bool zahlAnnaehernd6(const KesuNumber& a, const KesuNumber& b) {
    const KesuNumber toleranz(6);
    return b - toleranz < a && b + toleranz > a;
}

bool ganzzahlAnnaehernd3(int64_t a, int64_t b) { return ganzzahlInnerhalb(a, b, 3); }

bool ganzzahlAnnaehernd6(int64_t a, int64_t b) { return ganzzahlInnerhalb(a, b, 6); }

bool gerundetGleich(const KesuNumber& a, const KesuNumber& b) {
    return KesuNumber(a.toString(0, true, KesuNumber::AUFRUNDEN)) == b ||
           KesuNumber(a.toString(0, true, KesuNumber::ABSCHNEIDEN)) == b;
}

namespace {

// A 64-bit cast is undefined outside the range; a whole number there stops at its ends.
int64_t ganzzahlGesaettigt(double ganz) {
    if (std::isnan(ganz)) return 0;
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double grenze = 9223372036854775808.0;
    if (ganz >= grenze) return std::numeric_limits<int64_t>::max();
    if (ganz < -grenze) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(ganz);
}

}  // namespace

int64_t rundeAufGanzzahl(double x) { return ganzzahlGesaettigt(std::floor(x + 0.5)); }

int64_t schneideAufGanzzahl(double x) { return ganzzahlGesaettigt(std::trunc(x)); }

int64_t cent(double betrag) { return schneideAufGanzzahl(betrag * 100.0); }

}  // namespace checkORLU
