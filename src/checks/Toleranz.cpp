#include "checks/Toleranz.h"

#include <cmath>
#include <limits>

namespace checkORLU {
namespace {

using kesu::kesubasis::KesuNumber;

bool innerhalb(const Betrag& a, const Betrag& b, const Betrag& toleranz) {
    return (a - b).betragKleinerAls(toleranz);
}

// |a - b| < toleranz without the overflow of b - toleranz or b + toleranz at
// the ends of the range (amount texts saturate there).
bool ganzzahlInnerhalb(int64_t a, int64_t b, uint64_t toleranz) {
    const uint64_t abstand = a >= b ? static_cast<uint64_t>(a) - static_cast<uint64_t>(b)
                                    : static_cast<uint64_t>(b) - static_cast<uint64_t>(a);
    return abstand < toleranz;
}

}  // namespace

bool annaehernd(const Betrag& a, const Betrag& b) { return innerhalb(a, b, Betrag::tausendstel(1)); }

bool annaeherndAlt(const Betrag& a, const Betrag& b) { return innerhalb(a, b, Betrag::tausendstel(2010)); }

bool annaeherndWeit(const Betrag& a, const Betrag& b) { return innerhalb(a, b, Betrag::tausendstel(5010)); }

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
