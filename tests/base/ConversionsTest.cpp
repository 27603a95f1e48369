#include "base/Conversions.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include "Cases.h"
#include "GlobalLocale.h"

namespace kesu::util {
namespace {

using testing::expectAll;
using testing::expectEachThrows;
using testing::TextCase;

class ConversionsInLocale : public testing::InLocale {};
// Without this the TEST_P cases below would have no parameter and would not run.
KESU_INSTANTIATE_IN_LOCALES(ConversionsInLocale);

TEST_P(ConversionsInLocale, ValuesToTextsAreLocaleIndependent) {
    // Floats keep 4 significant digits and doubles 13: nine digits before the comma leave four
    // after it, 123456789,1235. The exponent form starts where the decimal exponent reaches the
    // number of digits or drops below -4, so 100000.0f gives 1e+05, 0.0001f stays fixed and
    // 0.00001f gives 1e-05. The long rows use the 32-bit limits.
    expectAll<std::string>({
        {"int minimum", intToString(std::numeric_limits<int32_t>::min()), "-2147483648"},
        {"int seven", intToString(7), "7"},
        {"int negative", intToString(-42), "-42"},
        {"int without grouping", intToString(1234567), "1234567"},
        {"long zero", longToString(0), "0"},
        {"long maximum", longToString(std::numeric_limits<int32_t>::max()), "2147483647"},
        {"ulong maximum", ulongToString(std::numeric_limits<uint32_t>::max()), "4294967295"},
        {"uint maximum", uintToString(std::numeric_limits<uint32_t>::max()), "4294967295"},
        {"short minimum", shortToString(std::numeric_limits<int16_t>::min()), "-32768"},
        {"ushort maximum", ushortToString(std::numeric_limits<uint16_t>::max()), "65535"},
        {"int64 minimum", int64ToString(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
        {"uint64 maximum", uint64ToString(std::numeric_limits<uint64_t>::max()), "18446744073709551615"},
        {"float rounds to four significant digits", floatToString(3.14159f), "3,142"},
        {"float half", floatToString(0.5f), "0,5"},
        {"float large uses a two-digit exponent", floatToString(100000.0f), "1e+05"},
        {"float large with decimals", floatToString(1234567.0f), "1,235e+06"},
        {"float small stays fixed", floatToString(0.0001f), "0,0001"},
        {"float smaller uses an exponent", floatToString(0.00001f), "1e-05"},
        {"double tenth", doubleToString(0.1), "0,1"},
        {"double whole drops the point", doubleToString(2.0), "2"},
        {"double third", doubleToString(1.0 / 3.0), "0,3333333333333"},
        {"double thirteen significant digits", doubleToString(123456789.123456789), "123456789,1235"},
        {"double large", doubleToString(1e20), "1e+20"},
        {"double negative", doubleToString(-1.25), "-1,25"},
        {"bool true", boolToString(true), "true"},
        {"bool false", boolToString(false), "false"},
    });
}

TEST(Conversions, HexTextOfAPointerIsUpperCaseAndPaddedToAnAddress) {
    const void* pointer = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(0x1234ab));
    // Two digits per byte: with 8-byte pointers the six digits of 1234AB follow ten zeros.
    const std::string expected = std::string(2 * sizeof(void*) - 6, '0') + "1234AB";
    EXPECT_EQ(toHexString(pointer), expected);
    EXPECT_EQ(toHexString(nullptr), std::string(2 * sizeof(void*), '0'));
}

TEST(Conversions, FlagTexts) {
    // Case does not matter. The default stands in for an unknown or empty text; a known one
    // overrides it, so "no" is false even with the default true.
    expectAll<bool>({
        {"upper-case ja", toBool("JA"), true},
        {"mixed-case yes", toBool("Yes"), true},
        {"upper-case ok", toBool("OK"), true},
        {"true", toBool("true"), true},
        {"one", toBool("1"), true},
        {"nein", toBool("nein"), false},
        {"upper-case false", toBool("FALSE"), false},
        {"no", toBool("no"), false},
        {"zero", toBool("0"), false},
        {"unknown text gives the default", toBool("maybe", true), true},
        {"known text ignores the default", toBool("no", true), false},
        {"empty text gives the default", toBool("", false), false},
    });
    // Without a default the same kind of text throws. Blanks are not trimmed, so " true" and "ja "
    // are unknown too.
    expectEachThrows<boost::bad_lexical_cast>({"y", "on", "", " true", "ja ", "2"},
                                              [](const std::string& t) { toBool(t); }, "toBool");
}

TEST_P(ConversionsInLocale, DecimalTextsWithCommaOrPoint) {
    // White space at the ends is dropped and a gap after the sign closed, so "- 3,5" reads as
    // -3.5. Either comma or point marks the decimals, and the digits before it may be missing.
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"1,5", 1.5},  {"1.5", 1.5},       {" -1,5 ", -1.5}, {",5", 0.5},        {"+2", 2.0},
        {"-,5", -0.5}, {"1,5e3", 1500.0},  {"\t7\r\n", 7.0}, {"- 3,5", -3.5},    {"1e-3", 0.001},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(toDouble(c.text), c.expected) << "toDouble of '" << c.text << "'";
        EXPECT_FLOAT_EQ(toFloat(c.text), static_cast<float>(c.expected)) << "toFloat of '" << c.text << "'";
    }
    EXPECT_EQ(toDouble("-0"), 0.0);
    // Minus zero compares equal to 0.0, so the sign needs its own check.
    EXPECT_TRUE(std::signbit(toDouble("-0"))) << "minus zero keeps its sign";
}

TEST_P(ConversionsInLocale, DecimalTextsThatAreNoNumber) {
    // Point and comma together are refused rather than taken as grouping, a blank between digits
    // is not closed, and 1e400 is beyond the range of double.
    const std::vector<std::string> refused = {"", "   ", "1.000,50", "1,5x", "abc", "--5", "1 5", "1e400", "0x10"};
    expectEachThrows<boost::bad_lexical_cast>(refused, [](const std::string& t) { toDouble(t); }, "toDouble");
    expectEachThrows<boost::bad_lexical_cast>(refused, [](const std::string& t) { toFloat(t); }, "toFloat");
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38.
    expectEachThrows<boost::bad_lexical_cast>({"1e39"}, [](const std::string& t) { toFloat(t); },
                                              "toFloat beyond the float range");
    EXPECT_DOUBLE_EQ(toDouble("abc", 7.5), 7.5);
    EXPECT_DOUBLE_EQ(toDouble("2,5", 7.5), 2.5);
    EXPECT_FLOAT_EQ(toFloat("", 1.5f), 1.5f);
}

TEST_P(ConversionsInLocale, ClassicReadersNeedThePointAndTheWholeText) {
    EXPECT_DOUBLE_EQ(doubleFromString("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(doubleFromString("-2.5e1"), -25.0);
    EXPECT_FLOAT_EQ(floatFromString("+0.25"), 0.25f);
    expectEachThrows<boost::bad_lexical_cast>({"", ".5", " 1", "1,5", "1.5 ", "x"},
                                              [](const std::string& t) { doubleFromString(t); },
                                              "doubleFromString");
}

// Only a sign and decimal digits, whatever the locale: a German digit grouping
// ("1.000") is no integer.
TEST_P(ConversionsInLocale, IntegerTextsOfTheStrictConversionAndItsDefaultForms) {
    // The 32-bit results widen to int64_t without loss, so all three functions share one table.
    expectAll<int64_t>({
        {"int with plus", toInt("+5"), 5},
        {"int with leading zeros", toInt("005"), 5},
        {"int minimum", toInt("-2147483648"), std::numeric_limits<int32_t>::min()},
        {"long maximum", toLong("2147483647"), std::numeric_limits<int32_t>::max()},
        {"int64 maximum", toInt64("9223372036854775807"), std::numeric_limits<int64_t>::max()},
        {"int64 minimum", toInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min()},
        {"int default form", toInt("-12", 3), -12},
        {"long default form", toLong("2147483647", 0), std::numeric_limits<int32_t>::max()},
        {"int64 beyond its range gives the default", toInt64("9223372036854775808", 1), 1},
        {"int with grouping gives the default", toInt("1.000", 7), 7},
        {"long with grouping gives the default", toLong("1.000", 7), 7},
        {"int64 with grouping gives the default", toInt64("1.000.000", 7), 7},
    });
    // The two ten-digit numbers lie one beyond either 32-bit limit. The last text is a byte above
    // ASCII, which must not pass as a digit in either locale.
    const std::vector<std::string> refused = {" 5", "5 ", "1e3", "", "2147483648", "-2147483649", "5,0", "+",
                                              "-", "+-5", "1.000", "1.000.000", "-1.000", "0x10", "\xB2"};
    expectEachThrows<boost::bad_lexical_cast>(refused, [](const std::string& t) { toInt(t); }, "toInt");
    expectEachThrows<boost::bad_lexical_cast>(refused, [](const std::string& t) { toLong(t); }, "toLong");
    // toInt64 has its own list, as 2147483648 is in range for it; its limit is passed at
    // 9223372036854775808.
    expectEachThrows<boost::bad_lexical_cast>({"1.000", "9.223.372.036.854.775.807", "", "+", "9223372036854775808"},
                                              [](const std::string& t) { toInt64(t); }, "toInt64");
    // Each text that throws above must give the default here, so both forms keep one rule.
    for (const std::string& text : refused) {
        EXPECT_EQ(toInt(text, 3), 3) << "toInt of '" << text << "'";
        EXPECT_EQ(toLong(text, -3), -3) << "toLong of '" << text << "'";
    }
}

TEST_P(ConversionsInLocale, UnsignedTextsRefuseEveryMinus) {
    EXPECT_EQ(toUnsigned("+7"), 7u);
    EXPECT_EQ(toUnsigned("4294967295"), 4294967295u);
    EXPECT_EQ(toUnsignedLong("0"), 0u);
    // A reader that wraps round would turn "-1" into 4294967295, so the minus itself is refused,
    // even in "-0" where the value would fit. Blanks and grouping are refused as in the signed
    // forms.
    const std::vector<std::string> refused = {"-0", " -1", "  -1", "-1", " 7", "7 ", "4294967296", "", "x",
                                              "+", "4.294.967.295", "1.000"};
    expectEachThrows<boost::bad_lexical_cast>(refused, [](const std::string& t) { toUnsigned(t); }, "toUnsigned");
    expectEachThrows<boost::bad_lexical_cast>(refused, [](const std::string& t) { toUnsignedLong(t); },
                                              "toUnsignedLong");
    EXPECT_EQ(toUnsigned("-1", 9), 9u);
    EXPECT_EQ(toUnsigned("1.000", 9), 9u);
    EXPECT_EQ(toUnsignedLong("12", 9), 12u);
}

}  // namespace
}  // namespace kesu::util
