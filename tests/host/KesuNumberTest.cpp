/*
 * Checks a decimal number kept as a 64-bit numerator over a power of ten. Texts are read in German
 * notation, with a decimal comma and points between thousands, and the parts are compared
 * directly. Arithmetic has to be exact or throw, and comparison has to work across scales. Output
 * is rounded, then read back to show that both directions agree. Malformed text makes an invalid
 * zero, while a well-formed number out of range throws.
 */
#include "kesu/kesubasis/KesuNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "kesu/exception/KesuException.h"

namespace {

using kesu::exception::KesuException;
using kesu::exception::KesuInvalidFormatException;
using kesu::kesubasis::KesuNumber;

// Pass well-formed texts only: a typing error would not throw but yield an invalid zero, and the
// comparison would then test something else.
KesuNumber zahl(const std::string& text) { return KesuNumber(text); }

TEST(KesuNumberTest, LongConstructorHoldsValueOverOne) {
    const KesuNumber n(-5);
    EXPECT_EQ(n.getErsterTeil().getWert(), -5);
    // The same value seen as unsigned: the sign must be extended over the full 64 bits, so -5
    // becomes 2 to the power of 64 minus 5.
    EXPECT_EQ(static_cast<uint64_t>(n.getErsterTeil().getWert()), 0xFFFFFFFFFFFFFFFBull);
    EXPECT_EQ(n.getZweiterTeil().getWert(), 1);
    EXPECT_TRUE(n.isGueltig());
    EXPECT_TRUE(n.isBelegt());
    EXPECT_FALSE(n != -5);
    EXPECT_TRUE(n != -4);
    EXPECT_FALSE(n != KesuNumber(-5));
}

TEST(KesuNumberTest, DefaultIsZeroNotYetGivenAValue) {
    const KesuNumber n;
    EXPECT_TRUE(n == 0);
    EXPECT_TRUE(n.isGueltig());
    EXPECT_FALSE(n.isBelegt());
    // The result of a calculation counts as given a value, even when it is zero and comes from a
    // number that had none.
    EXPECT_TRUE((n + 0).isBelegt());
}

// The number expected is erster divided by zweiter, so "0,2" is 2 over 10.
struct TextFall {
    const char* name;
    std::string text;
    int64_t erster;
    int64_t zweiter;
};

TEST(KesuNumberTest, ReadsDecimalCommaTexts) {
    // The scale follows the digits written and is not reduced: "-12,50" stays -1250 over 100. The
    // largest scale is eighteen decimals, since ten to the power of 18 is the highest power of ten
    // that fits in 64 bits. Zeros beyond that are dropped because they do not change the value.
    const std::vector<TextFall> faelle = {
        {"one decimal", "0,2", 2, 10},
        {"negative amount keeps its scale", "-12,50", -1250, 100},
        {"amount with zero cents", "2050,00", 205000, 100},
        {"integer", "7", 7, 1},
        {"plus sign", "+3,5", 35, 10},
        {"blank, tab, CR and LF trimmed", " \t-0,01\r\n", -1, 100},
        {"minus zero is zero", "-0", 0, 1},
        {"leading zeros", "007,50", 750, 100},
        {"no digits before the comma", ",5", 5, 10},
        {"no digits after the comma", "5,", 5, 1},
        {"thousands points", "1.234.567,5", 12345675, 10},
        {"negative with thousands point", "-1.000", -1000, 1},
        {"largest 64-bit value", "9223372036854775807", std::numeric_limits<int64_t>::max(), 1},
        {"smallest 64-bit value", "-9223372036854775808", std::numeric_limits<int64_t>::min(), 1},
        {"eighteen decimals", "0,000000000000000001", 1, 1000000000000000000},
        {"zeros beyond eighteen decimals dropped", "1,00000000000000000000", 1000000000000000000,
         1000000000000000000},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const KesuNumber n(fall.text);
        EXPECT_EQ(n.getErsterTeil().getWert(), fall.erster);
        EXPECT_EQ(n.getZweiterTeil().getWert(), fall.zweiter);
        EXPECT_TRUE(n.isGueltig());
        EXPECT_TRUE(n.isBelegt());
        // The overload for C strings must lead to the same value.
        EXPECT_TRUE(KesuNumber(fall.text.c_str()) == n);
    }
}

TEST(KesuNumberTest, TextsThatAreNoNumberMakeAnInvalidZero) {
    // A point is accepted only between groups of digits: the first group has one to three, the
    // later ones exactly three. "1.5" is therefore malformed and not one and a half. Blanks are
    // trimmed at the ends but not after the sign or between digits.
    const std::vector<std::pair<const char*, std::string>> faelle = {
        {"empty", ""},
        {"only blanks", "  \t "},
        {"sign alone", "-"},
        {"comma alone", ","},
        {"letters", "abc"},
        {"trailing letter", "12a"},
        {"two commas", "1,2,3"},
        {"point as decimal separator", "1,5.0"},
        {"point without three digits after it", "1.5"},
        {"point group of four digits", "1.2345"},
        {"first group of four digits", "1234.567"},
        {"leading point", ".123"},
        {"two points in a row", "1..234"},
        {"blank after the sign", "- 5"},
        {"blank inside", "1 000"},
        {"two signs", "--5"},
        {"hexadecimal", "0x10"},
    };
    for (const auto& [name, text] : faelle) {
        SCOPED_TRACE(name);
        const KesuNumber n{text};
        EXPECT_FALSE(n.isGueltig());
        EXPECT_TRUE(n == 0);
    }
    // A null pointer throws, unlike an empty text, which makes an invalid zero.
    EXPECT_THROW(KesuNumber(static_cast<const char*>(nullptr)), KesuInvalidFormatException);
}

TEST(KesuNumberTest, TextBeyondTheRangeIsAnOverflow) {
    // The first two lie one step outside the 64-bit range. The third ends in a non-zero digit at
    // the nineteenth decimal, which cannot be dropped like a trailing zero.
    const std::vector<std::pair<const char*, std::string>> faelle = {
        {"above the largest 64-bit value", "9223372036854775808"},
        {"below the smallest 64-bit value", "-9223372036854775809"},
        {"nineteen significant decimals", "0,0000000000000000001"},
    };
    for (const auto& [name, text] : faelle) {
        SCOPED_TRACE(name);
        try {
            // The braces matter: with parentheses this statement would declare a variable named
            // text instead of building a number from it.
            KesuNumber{text};
            ADD_FAILURE() << "no exception";
        } catch (const KesuInvalidFormatException&) {
            ADD_FAILURE() << "a well-formed number reported as malformed";
        } catch (const KesuException&) {
        }
    }
}

struct RechenFall {
    const char* name;
    KesuNumber ergebnis;
    std::string erwartet;
};

TEST(KesuNumberTest, ArithmeticIsExact) {
    // The assigning operators change their left operand, so their results are prepared here and
    // join the table as finished values.
    KesuNumber summe;
    summe += zahl("0,1");
    summe += zahl("0,2");
    KesuNumber differenz = zahl("10");
    differenz -= zahl("0,01");
    // Addition first brings both numbers to the finer scale: 2050,00 + 0,005 is 2050000 + 5 over
    // 1000. A product adds the decimals: 1234567 over 100 times 6 over 100 is 7407402 over 10000.
    // Two factors with ten decimals each would need twenty, so trailing zeros have to go before
    // the limit of eighteen is applied.
    const std::vector<RechenFall> faelle = {
        {"tenths add up exactly", zahl("0,1") + zahl("0,2"), "0,3"},
        {"different scales add", zahl("2050,00") + zahl("0,005"), "2050,005"},
        {"subtraction below zero", zahl("1,5") - zahl("2,25"), "-0,75"},
        {"product of negatives", zahl("-1,5") * zahl("-2"), "3"},
        {"share minus a cent", zahl("1000") * zahl("0,2") - zahl("0,01"), "199,99"},
        {"six per cent of an amount", zahl("12345,67") * zahl("0,06"), "740,7402"},
        {"plus a long", zahl("1,5") + 2, "3,5"},
        {"minus a long", zahl("1,5") - 2, "-0,5"},
        {"times a long", zahl("0,06") * 3, "0,18"},
        {"times a negative long", zahl("2,5") * -4, "-10"},
        {"plus-assign", summe, "0,3"},
        {"minus-assign", differenz, "9,99"},
        {"trailing zeros do not use up the scale", zahl("0,5000000000") * zahl("0,5000000000"), "0,25"},
        {"sum reaching the largest value", zahl("9223372036854775806") + 1, "9223372036854775807"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_TRUE(fall.ergebnis == zahl(fall.erwartet)) << fall.ergebnis.toString(10, false, KesuNumber::ABSCHNEIDEN);
    }
}

TEST(KesuNumberTest, ArithmeticOverflowThrows) {
    const KesuNumber groesste = zahl("9223372036854775807");
    const KesuNumber kleinste = zahl("-9223372036854775808");
    // Lambdas without captures convert to plain function pointers, so the two extreme values come
    // in as parameters. Intermediate results overflow too: aligning 922337203685477581 with 0,1
    // multiplies it by ten, giving 9223372036854775810, just above the largest value. The last
    // product needs 9 + 10 = 19 decimals.
    const std::vector<std::pair<const char*, void (*)(const KesuNumber&, const KesuNumber&)>> faelle = {
        {"largest plus one", [](const KesuNumber& g, const KesuNumber&) { (void)(g + 1); }},
        {"smallest minus one", [](const KesuNumber&, const KesuNumber& k) { (void)(k - 1); }},
        {"largest times two", [](const KesuNumber& g, const KesuNumber&) { (void)(g * 2); }},
        {"negating the smallest", [](const KesuNumber&, const KesuNumber& k) { (void)(zahl("0") - k); }},
        {"plus-assign past the largest", [](const KesuNumber& g, const KesuNumber&) {
             KesuNumber n = g;
             n += zahl("0,5");
         }},
        {"aligning the scales overflows", [](const KesuNumber&, const KesuNumber&) {
             (void)(zahl("922337203685477581") + zahl("0,1"));
         }},
        {"product needs more than eighteen decimals", [](const KesuNumber&, const KesuNumber&) {
             (void)(zahl("0,000000001") * zahl("0,0000000001"));
         }},
    };
    for (const auto& [name, rechne] : faelle) {
        SCOPED_TRACE(name);
        EXPECT_THROW(rechne(groesste, kleinste), KesuException);
    }
}

struct VergleichsFall {
    const char* name;
    std::string a;
    std::string b;
    int erwartet;  // -1: a < b, 0: equal, 1: a > b
};

TEST(KesuNumberTest, ComparesValuesWhateverTheScales) {
    // Comparing must not fail where adding would. Bringing 922337203685477581 to the scale of
    // 922337203685477580,7 exceeds 64 bits, yet the order is still expected. Pairs such as -0,5
    // and 0,5 share the integer part 0, so the sign of the fraction has to count.
    const std::vector<VergleichsFall> faelle = {
        {"trailing zero is the same value", "1,50", "1,5", 0},
        {"integer against amount with cents", "2050", "2050,00", 0},
        {"more decimals but smaller", "0,1", "0,09", 1},
        {"negatives by size", "-0,5", "-0,45", -1},
        {"negative fraction below its integer part", "-1,5", "-1", -1},
        {"small negative below small positive", "-0,5", "0,5", -1},
        {"zero and minus zero", "0,00", "-0", 0},
        {"fine scale against the largest integer", "0,000000000000000001", "9223372036854775807", -1},
        {"fine scale against the smallest integer", "-0,000000000000000001", "-9223372036854775808", 1},
        {"close large values", "922337203685477580,7", "922337203685477581", -1},
        {"differ in the last of eighteen decimals", "0,000000000000000002", "0,000000000000000001", 1},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const KesuNumber a = zahl(fall.a);
        const KesuNumber b = zahl(fall.b);
        // Each pair is asked through the four operators and then with the operands swapped, so
        // operators that contradict each other are caught.
        EXPECT_EQ(a < b, fall.erwartet < 0);
        EXPECT_EQ(a > b, fall.erwartet > 0);
        EXPECT_EQ(a == b, fall.erwartet == 0);
        EXPECT_EQ(a != b, fall.erwartet != 0);
        EXPECT_EQ(b < a, fall.erwartet > 0);
        EXPECT_EQ(b > a, fall.erwartet < 0);
    }
}

// As above, but the right side is a plain 32-bit integer; erwartet again gives the sign of a
// compared with b.
struct LongVergleichsFall {
    const char* name;
    std::string a;
    int32_t b;
    int erwartet;
};

TEST(KesuNumberTest, ComparesWithLongs) {
    // The cases a cent above and below 2050 would come out equal if the fraction were cut off
    // before comparing.
    const std::vector<LongVergleichsFall> faelle = {
        {"amount with zero cents equals its integer", "2050,00", 2050, 0},
        {"a cent above", "2050,01", 2050, 1},
        {"a cent below", "2049,99", 2050, -1},
        {"negative below negative", "-5", -4, -1},
        {"negative fraction below zero", "-0,5", 0, -1},
        {"smallest long", "-2147483648", std::numeric_limits<int32_t>::min(), 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const KesuNumber a = zahl(fall.a);
        EXPECT_EQ(a < fall.b, fall.erwartet < 0);
        EXPECT_EQ(a > fall.b, fall.erwartet > 0);
        EXPECT_EQ(a == fall.b, fall.erwartet == 0);
        EXPECT_EQ(a != fall.b, fall.erwartet != 0);
    }
}

struct TextausgabeFall {
    const char* name;
    std::string wert;
    int32_t stellen;
    bool mitTausenderPunkt;
    KesuNumber::RUNDUNG rundung;
    std::string erwartet;
    std::string gerundet;  // the rounded value, written without thousands points
};

TEST(KesuNumberTest, ToStringRoundsAndReadsBack) {
    // K rounds halves away from zero, A cuts off towards zero, and U moves away from zero as soon
    // as anything remains: 2,671 becomes 2,68 and -2,671 becomes -2,68, but 2,670 stays 2,67.
    const auto K = KesuNumber::KAUFMAENNISCH;
    const auto A = KesuNumber::ABSCHNEIDEN;
    const auto U = KesuNumber::AUFRUNDEN;
    // Rounding comes before the sign and the grouping. -0,004 rounds to zero and loses its minus,
    // and 999,999 turns into 1000,00, which only then needs a point. The smallest 64-bit value has
    // no positive counterpart in the same type, so its digits cannot be obtained by plain
    // negation.
    const std::vector<TextausgabeFall> faelle = {
        {"half rounds away from zero", "2,675", 2, false, K, "2,68", "2,68"},
        {"negative half rounds away from zero", "-0,005", 2, false, K, "-0,01", "-0,01"},
        {"negative below half gives zero without sign", "-0,004", 2, false, K, "0,00", "0"},
        {"zero with two decimals", "0", 2, false, K, "0,00", "0"},
        {"below half rounds down", "600,014", 2, false, K, "600,01", "600,01"},
        {"half to an integer", "2,5", 0, false, K, "3", "3"},
        {"negative half to an integer", "-2,5", 0, false, K, "-3", "-3"},
        {"below half to an integer", "2,49", 0, false, K, "2", "2"},
        {"rounding carries into the integer", "0,999", 0, false, K, "1", "1"},
        {"truncation", "2,679", 2, false, A, "2,67", "2,67"},
        {"negative truncation", "-2,679", 2, false, A, "-2,67", "-2,67"},
        {"truncation to zero drops the sign", "-0,999", 0, false, A, "0", "0"},
        {"rounding up", "2,671", 2, false, U, "2,68", "2,68"},
        {"negative rounding up", "-2,671", 2, false, U, "-2,68", "-2,68"},
        {"rounding up an exact value", "2,670", 2, false, U, "2,67", "2,67"},
        {"integer padded with decimals", "7", 2, false, K, "7,00", "7"},
        {"decimals padded beyond the scale", "1,5", 3, false, K, "1,500", "1,5"},
        {"thousands points", "1234567,891", 2, true, K, "1.234.567,89", "1234567,89"},
        {"negative with thousands point", "-1234,5", 0, true, K, "-1.235", "-1235"},
        {"rounding adds a thousands group", "999,999", 2, true, K, "1.000,00", "1000"},
        {"no point below a thousand", "123", 0, true, K, "123", "123"},
        {"no point when not asked", "1234567", 0, false, K, "1234567", "1234567"},
        {"smallest 64-bit value", "-9223372036854775808", 0, false, K, "-9223372036854775808",
         "-9223372036854775808"},
        {"finest scale rounded", "0,000000000000000005", 17, false, K, "0,00000000000000001", "0,00000000000000001"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const std::string text = zahl(fall.wert).toString(fall.stellen, fall.mitTausenderPunkt, fall.rundung);
        EXPECT_EQ(text, fall.erwartet);
        // The text is parsed again and compared by value with the rounded number, so padding such
        // as 7,00 for 7 does not matter and the thousands points must be readable.
        EXPECT_TRUE(KesuNumber(text) == zahl(fall.gerundet));
    }
}

// A negative number of decimals and a rounding value outside the known modes must both throw
// rather than fall back to a default.
TEST(KesuNumberTest, ToStringRejectsInvalidArguments) {
    EXPECT_THROW(zahl("1,5").toString(-1, false, KesuNumber::KAUFMAENNISCH), KesuException);
    EXPECT_THROW(zahl("1").toString(2, false, static_cast<KesuNumber::RUNDUNG>(3)), KesuException);
}

}  // namespace
