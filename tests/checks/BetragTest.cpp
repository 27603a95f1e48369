/*
 * Pins Betrag as an exact decimal amount that gives up exactness only when its whole part leaves
 * the 64-bit range. Amounts are built from German decimal text; reading is held against
 * germanDecimalToDouble, then sums, differences and negation are checked for exact results. The
 * last test covers the inexact state, where the double approximation decides comparisons.
 */
#include "checks/Betrag.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "base/NumberTexts.h"

namespace {

using checkORLU::Betrag;

Betrag b(const std::string& text) { return Betrag::ausText(text); }
// Equality is derived from operator< alone: two amounts are equal when neither is below the other.
bool gleich(const Betrag& x, const Betrag& y) { return !(x < y) && !(y < x); }

TEST(BetragTest, ReadsTheTextsTheDoubleReaderReadsAndNoOthers) {
    const struct {
        const char* name;
        std::string text;
        const char* wert;  // the exact value, as a plain amount
    } faelle[] = {
        {"a plain amount", "1234,56", "1234,56"},
        {"blanks and a plus", " +12,5 ", "12,5"},
        {"a comma first", ",5", "0,5"},
        {"a minus before the comma", "-,5", "-0,5"},
        {"only a comma after the digits", "7,", "7"},
        {"a minus alone", "-", "0"},
        {"a point is no decimal comma", "1.5", "0"},
        {"two commas", "1,5,0", "0"},
        {"letters", "abc", "0"},
        {"empty", "", "0"},
        {"eighteen decimals", "0,000000000000000001", "0,000000000000000001"},
        {"decimals beyond the eighteenth are cut", "0,0000000000000000019", "0,000000000000000001"},
        {"the largest whole part", "9223372036854775807", "9223372036854775807"},
    };
    // Unreadable texts such as "1.5" or "abc" must come out as an exact 0, not as an inexact
    // value.
    for (const auto& f : faelle) {
        const Betrag gelesen = b(f.text);
        EXPECT_TRUE(gelesen.exakt()) << f.name;
        EXPECT_TRUE(gleich(gelesen, b(f.wert))) << f.name;
        EXPECT_EQ(gelesen.naeherung(), kesu::util::germanDecimalToDouble(f.text)) << f.name;
    }
}

TEST(BetragTest, SumsAndDifferencesAreExact) {
    EXPECT_TRUE(gleich(b("0,1") + b("0,2"), b("0,3"))) << "no double gives this";
    EXPECT_TRUE(gleich(b("-0,25") + b("0,25"), Betrag())) << "a negative fraction carries";
    EXPECT_TRUE(gleich(b("-1,75") - b("0,5"), b("-2,25")));
    EXPECT_TRUE(gleich(b("10,001") - b("10"), b("0,001")));
    EXPECT_TRUE(gleich(-b("3,4"), b("-3,4")));
    EXPECT_TRUE(b("-1,75") < b("-1,5"));
    EXPECT_TRUE(b("-0,000000000000000001") < Betrag());
    EXPECT_FALSE(Betrag() < -Betrag()) << "minus zero is zero";
    Betrag summe;
    // Ninety-nine additions of 0,01 must give 0,99 without drift; the same loop in doubles ends
    // slightly off.
    for (int i = 0; i < 99; ++i) summe = summe + b("0,01");
    EXPECT_TRUE(gleich(summe, b("0,99")));
    EXPECT_TRUE(gleich(Betrag::tausendstel(2010), b("2,01")));
    EXPECT_EQ(Betrag::tausendstel(2010).naeherung(), 2.01);
    EXPECT_TRUE(gleich(Betrag(2050), b("2050")));
}

// Beyond the 64-bit whole part a value is no longer exact and compares by its
// double, as the doubles did before.
TEST(BetragTest, BeyondTheRangeTheDoubleDecides) {
    // This is 2^63, one above the largest whole part. As a power of two it has an exact double, so
    // the approximation can be compared with EXPECT_EQ.
    const Betrag riesig = b("9223372036854775808");
    EXPECT_FALSE(riesig.exakt());
    EXPECT_EQ(riesig.naeherung(), 9223372036854775808.0);
    const Betrag groesster = b("9223372036854775807");
    EXPECT_FALSE((groesster + b("1")).exakt()) << "a sum that leaves the range";
    // The range is lopsided: -9223372036854775807 - 2 falls below -2^63, while - 1 lands on it and
    // stays exact.
    EXPECT_FALSE((-groesster - b("2")).exakt());
    EXPECT_TRUE((-groesster - b("1")).exakt()) << "the smallest whole part";
    EXPECT_TRUE(b("1") < riesig);
    EXPECT_TRUE((riesig - riesig).betragKleinerAls(Betrag::tausendstel(1)));
    EXPECT_FALSE(b(std::string(400, '9')).betragKleinerAls(Betrag::tausendstel(1)));
    // Four hundred nines exceed the range of a double; the approximation stops at the largest
    // finite value instead of infinity.
    EXPECT_EQ(b(std::string(400, '9')).naeherung(), std::numeric_limits<double>::max());
}

}  // namespace
