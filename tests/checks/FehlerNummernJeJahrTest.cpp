/*
 * Checks that a year selects both an error number and a tolerance from a table of four numbers.
 * 2005 and 2006 share the first number and the wider annaeherndAlt; 2007 and 2008 take the second,
 * 2009 the third, 2010 and 2011 the fourth, all with annaehernd. 2004 yields no comparison.
 */
#include "checks/FehlerNummernJeJahr.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "checks/Toleranz.h"

namespace {

using namespace checkORLU;

// The band of each year with the tolerance of the year.
TEST(FehlerNummernJeJahrTest, EachYearTakesItsBandsNumberAndItsTolerance) {
    constexpr FehlerNummernJeJahr nummern{606711, 607711, 607717, 607719};
    const struct {
        int32_t jahr;
        uint32_t fehlerNummer;  // 0: no comparison
        bool alteToleranz;
    } faelle[] = {
        {2004, 0, false},      {2005, 606711, true},  {2006, 606711, true},  {2007, 607711, false},
        {2008, 607711, false}, {2009, 607717, false}, {2010, 607719, false}, {2011, 607719, false},
    };
    for (const auto& f : faelle) {
        const auto vergleich = summenvergleichImJahr(nummern, f.jahr);
        ASSERT_EQ(vergleich.has_value(), f.fehlerNummer != 0) << f.jahr;
        if (!vergleich) continue;
        EXPECT_EQ(vergleich->fehlerNummer, f.fehlerNummer) << f.jahr;
        EXPECT_EQ(vergleich->innerhalb, f.alteToleranz ? annaeherndAlt : annaehernd) << f.jahr;
    }
    // The marker in the first slot switches off 2006 alone; the numbers of the later bands do not
    // stand in for it.
    EXPECT_FALSE(summenvergleichImJahr({kNichtGeprueft, 607711, 607711, 607711}, 2006)) << "a band not checked";
    EXPECT_EQ(fehlerNummerImJahr(jedesJahr(606461), 2004), 606461u) << "the number of every year";
}

}  // namespace
