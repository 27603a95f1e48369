// Field keys and the values that go with every finding.
#include <gtest/gtest.h>

#include "hostapi/FehlerId.h"
#include "hostapi/FeldSchluessel.h"
#include "hostapi/RegelKennung.h"

namespace {

using kesu::kesubasis::FehlerId;
using kesu::kesubasis::FeldSchluessel;
using kesu::kesubasis::RegelKennung;

// The constructor is given key, instance and row, so the qualifier is set afterwards; returning
// the finished key lets the table in the equality test build it in place.
FeldSchluessel mitQualifier(const char* key, int32_t lfdNr, int32_t zeile, int32_t qualifier) {
    FeldSchluessel s(key, lfdNr, zeile);
    s.setQualifier(qualifier);
    return s;
}

// Instance 3 and row 1 differ so that swapped arguments would show. The qualifier starts at 0, and
// an instance or row of 0 is kept, not raised to 1.
TEST(FeldSchluessel, ArgumentsComeAsKeyInstanceRow) {
    const FeldSchluessel s("6000027", 3, 1);
    EXPECT_EQ(s.getLfdNr(), 3);
    EXPECT_EQ(s.getZeile(), 1);
    EXPECT_EQ(s.getQualifier(), 0);
    const FeldSchluessel null("0100076", 0, 0);
    EXPECT_EQ(null.getLfdNr(), 0);
    EXPECT_EQ(null.getZeile(), 0);
}

// A qualifier of -1 counts as 0 but is no wildcard, since it differs from 5. The remaining rows
// change one part at a time, so a failure names the part that was ignored.
TEST(FeldSchluessel, Equality) {
    const struct {
        const char* name;
        FeldSchluessel a;
        FeldSchluessel b;
        bool gleich;
    } faelle[] = {
        {"qualifier -1 equals 0", mitQualifier("6000027", 1, 1, -1), mitQualifier("6000027", 1, 1, 0), true},
        {"qualifier -1 differs from 5", mitQualifier("6000027", 1, 1, -1), mitQualifier("6000027", 1, 1, 5), false},
        {"other key", FeldSchluessel("6000026", 1, 1), FeldSchluessel("6000027", 1, 1), false},
        {"other row", FeldSchluessel("6000027", 1, 1), FeldSchluessel("6000027", 1, 2), false},
        {"other instance", FeldSchluessel("6000027", 2, 1), FeldSchluessel("6000027", 1, 1), false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(fall.a == fall.b, fall.gleich);
        EXPECT_EQ(fall.a != fall.b, !fall.gleich);
    }
}

// A value built from a name has the number 0, even when the name ends in digits as Orlu_600043
// does; only its text tells which one it is.
TEST(FindingValues, CarryTheirNumbersAsText) {
    EXPECT_EQ(FehlerId(10442).getText(), "10442");
    EXPECT_EQ(FehlerId(10442).getNummer(), 10442u);
    EXPECT_EQ(FehlerId(std::string("ZeichenNichtImZeichensatz")).getNummer(), 0u);
    EXPECT_EQ(RegelKennung(0).getText(), "0");
    EXPECT_EQ(RegelKennung(1).getNummer(), 1);
    EXPECT_EQ(RegelKennung("Orlu_600043").getText(), "Orlu_600043");
    EXPECT_EQ(RegelKennung("Orlu_600043").getNummer(), 0);
}

}  // namespace
