/*
 * Pins down where each tolerance comparison switches from inside to outside, and how doubles
 * become integers. Cases are mostly tables that pair a deferred call with its expected answer, so
 * comparisons of amounts, numbers and integers fit in one list. A second pass runs generated
 * amount pairs around the three amount bounds, where exact decimal arithmetic matters.
 */
#include "checks/Toleranz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "Schrankennaehe.h"

namespace {

using namespace checkORLU;
using kesu::kesubasis::KesuNumber;

struct VergleichsFall {
    const char* name;
    // The call is stored and run in the test loop, which lets functions with different argument
    // types share one table.
    std::function<bool()> vergleich;
    bool erwartet;
};

KesuNumber zahl(const char* text) { return KesuNumber(text); }
Betrag b(const std::string& text) { return Betrag::ausText(text); }

// A distance equal to the bound is outside on either side. For sums, 0,1 + 0,2 is exactly 0,3, so
// 0,301 lies on the 0,001 bound and 0,3009 inside it. The rounded form rounds to cents first:
// 600,014 becomes 600,01 and passes, 600,015 becomes 600,02 and reaches the bound, and 599,985
// becomes 599,99 and passes.
TEST(ToleranzTest, BoundsAreStrictOnBothSides) {
    // The extremes guard against overflow in the integer comparisons. The lowest minus the highest
    // value does not fit in 64 bits, and a wrapped result of 1 would pass as close; the expected
    // answer is false.
    constexpr int64_t max64 = std::numeric_limits<int64_t>::max();
    constexpr int64_t min64 = std::numeric_limits<int64_t>::min();
    const std::vector<VergleichsFall> faelle = {
        {"0.001: just inside above", [] { return annaehernd(b("10,0009"), b("10")); }, true},
        {"0.001: on the upper bound", [] { return annaehernd(b("10,001"), b("10")); }, false},
        {"0.001: on the lower bound", [] { return annaehernd(b("9,999"), b("10")); }, false},
        {"0.001: just inside below", [] { return annaehernd(b("9,9991"), b("10")); }, true},
        {"0.001: equal", [] { return annaehernd(Betrag(), Betrag()); }, true},
        {"2.01: inside", [] { return annaeherndAlt(b("12"), b("10")); }, true},
        {"2.01: on the upper bound", [] { return annaeherndAlt(b("12,01"), b("10")); }, false},
        {"2.01: on the lower bound", [] { return annaeherndAlt(b("7,99"), b("10")); }, false},
        {"2.01: just inside below", [] { return annaeherndAlt(b("7,991"), b("10")); }, true},
        {"0.001: a sum on the bound is outside", [] { return annaehernd(b("0,301"), b("0,1") + b("0,2")); }, false},
        {"0.001: a sum just inside", [] { return annaehernd(b("0,3009"), b("0,1") + b("0,2")); }, true},
        {"2.01: a sum on the bound is outside", [] { return annaeherndAlt(b("100"), b("60") + b("37,99")); }, false},
        {"far apart", [] { return annaehernd(b("1" + std::string(300, '0')), b("-1" + std::string(300, '0'))); },
         false},
        {"the same amount beyond the exact range", [] { return annaehernd(b(std::string(30, '9')), b(std::string(30, '9'))); },
         true},
        {"5.01: inside", [] { return annaeherndWeit(b("15"), b("10")); }, true},
        {"5.01: on the bound", [] { return annaeherndWeit(b("15,01"), b("10")); }, false},
        {"rounded: 600,014 rounds to 600,01", [] { return gerundetAnnaehernd(zahl("600,014"), zahl("600")); }, true},
        {"rounded: 600,02 is on the bound", [] { return gerundetAnnaehernd(zahl("600,02"), zahl("600")); }, false},
        {"rounded: 600,015 rounds up to the bound",
         [] { return gerundetAnnaehernd(zahl("600,015"), zahl("600")); }, false},
        {"rounded: 599,985 rounds to 599,99", [] { return gerundetAnnaehernd(zahl("599,985"), zahl("600")); }, true},
        {"rounded: below", [] { return gerundetAnnaehernd(zahl("599,98"), zahl("600")); }, false},
        {"within 6: inside", [] { return zahlAnnaehernd6(zahl("605,99"), zahl("600")); }, true},
        {"within 6: on the bound", [] { return zahlAnnaehernd6(zahl("606"), zahl("600")); }, false},
        {"within 6: on the lower bound", [] { return zahlAnnaehernd6(zahl("594"), zahl("600")); }, false},
        {"integer 3: inside", [] { return ganzzahlAnnaehernd3(2, 0); }, true},
        {"integer 3: on the bound", [] { return ganzzahlAnnaehernd3(3, 0); }, false},
        {"integer 3: on the lower bound", [] { return ganzzahlAnnaehernd3(-3, 0); }, false},
        {"integer 6: inside", [] { return ganzzahlAnnaehernd6(-5, 0); }, true},
        {"integer 6: on the bound", [] { return ganzzahlAnnaehernd6(106, 100); }, false},
        {"integer: near the top of the range", [=] { return ganzzahlAnnaehernd3(max64, max64 - 2); }, true},
        {"integer: near the bottom of the range", [=] { return ganzzahlAnnaehernd6(min64 + 5, min64); }, true},
        {"integer: the two ends of the range", [=] { return ganzzahlAnnaehernd6(min64, max64); }, false},
    };
    for (const VergleichsFall& f : faelle) EXPECT_EQ(f.vergleich(), f.erwartet) << f.name;
}

// Each bound's neighbourhood, also negated.
TEST(ToleranzTest, ADistanceJustBelowTheBoundIsInside) {
    using schrankennaehe::Schranke;
    // Each bound is paired with the function that applies it, so a changed tolerance needs its
    // neighbourhood texts changed too.
    const std::pair<Schranke, bool (*)(const Betrag&, const Betrag&)> schranken[] = {
        {schrankennaehe::kTausendstel, annaehernd},
        {schrankennaehe::kAlt, annaeherndAlt},
        {schrankennaehe::kWeit, annaeherndWeit},
    };
    for (const auto& [schranke, vergleich] : schranken) {
        // Each bound yields 24 pairs: three bases, four distances, two directions. Near 10^9
        // neighbouring doubles are about 0,00000012 apart, so a distance a ten-millionth below the
        // bound cannot be told reliably from the bound in doubles; 1000000002,0099999 against
        // 1000000000 must still be inside 2,01.
        for (const schrankennaehe::Abstand& a : schrankennaehe::um(schranke)) {
            EXPECT_EQ(vergleich(b(a.wert), b(a.vergleichswert)), a.innen) << a.name;
            // Negating both sides keeps the distance, so the answer must stay the same.
            EXPECT_EQ(vergleich(-b(a.wert), -b(a.vergleichswert)), a.innen) << a.name << ", negated";
        }
    }
}

// Two integers are accepted for a fraction, its neighbours on both sides, whatever the size of the
// fraction: 10,4 goes with 10 and 11 but not 12, and -2,5 with -2 and -3.
TEST(ToleranzTest, GerundetGleichAcceptsRoundingAwayFromZeroOrCutting) {
    const std::vector<VergleichsFall> faelle = {
        {"rounded away from zero", [] { return gerundetGleich(zahl("10,4"), zahl("11")); }, true},
        {"cut toward zero", [] { return gerundetGleich(zahl("10,4"), zahl("10")); }, true},
        {"neither", [] { return gerundetGleich(zahl("10,4"), zahl("12")); }, false},
        {"integer itself", [] { return gerundetGleich(zahl("10"), zahl("10")); }, true},
        {"thousands", [] { return gerundetGleich(zahl("1234,5"), zahl("1235")); }, true},
        {"negative away from zero", [] { return gerundetGleich(zahl("-2,5"), zahl("-3")); }, true},
        {"negative cut", [] { return gerundetGleich(zahl("-2,5"), zahl("-2")); }, true},
    };
    for (const VergleichsFall& f : faelle) EXPECT_EQ(f.vergleich(), f.erwartet) << f.name;
}

// Half up means toward positive infinity, so 2.5 gives 3 but -2.5 gives -2, while -2.7 still goes
// to -3. Values beyond 64 bits stop at the nearest end of the range and NaN gives 0; a plain cast
// of such doubles would be undefined behaviour.
TEST(ToleranzTest, ToIntegersRoundedHalfUpOrCutTowardZero) {
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    struct Fall {
        const char* name;
        double x;
        int64_t gerundet;     // rundeAufGanzzahl
        int64_t geschnitten;  // schneideAufGanzzahl
    };
    const std::vector<Fall> faelle = {
        {"half up", 2.5, 3, 2},
        {"below half", 2.4, 2, 2},
        {"above half", 2.9, 3, 2},
        {"negative below half", -0.3, 0, 0},
        {"negative rounds to the nearer integer", -2.7, -3, -2},
        {"negative half up", -2.5, -2, -2},
        {"the smallest 64-bit value itself", -9223372036854775808.0, kMin, kMin},
        {"beyond the range", 1e30, kMax, kMax},
        {"below the range", -1e30, kMin, kMin},
        {"not a number", std::nan(""), 0, 0},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(rundeAufGanzzahl(f.x), f.gerundet) << f.name;
        EXPECT_EQ(schneideAufGanzzahl(f.x), f.geschnitten) << f.name;
    }
    // -12.349 is -1234.9 cents; cutting gives -1234, where rounding would give -1235.
    EXPECT_EQ(cent(-12.349), -1234) << "cents cut toward zero";
}

}  // namespace
