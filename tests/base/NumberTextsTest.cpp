/*
 * Checks helpers that tidy, test, write and read numbers held as German text, with a comma before
 * the decimals. The tidying helpers treat the sign apart from the digits and take a text of any
 * content, so their rows include letters and lone signs. The readers give 0 for a text that is no
 * number instead of throwing. Writing and reading run in both locales with the same results; only
 * the expected decimalPoint depends on the locale.
 */
#include "base/NumberTexts.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "Cases.h"
#include "GlobalLocale.h"

namespace kesu::util {
namespace {

using testing::expectAll;

class NumberTextsInLocale : public testing::InLocale {};
KESU_INSTANTIATE_IN_LOCALES(NumberTextsInLocale);

// The width of padNumber and padDigits counts digits, not the sign: "-5" at width 3 becomes
// "-005". A width that is too small, even a negative one, leaves the digits whole.
TEST(NumberTexts, SignsPaddingAndNormalisation) {
    // normalizeSignedNumber puts a 0 where no digit follows the sign, so ",5" gives "0,5" and
    // "--5" gives "-0-5"; a blank text stays empty. normalizeDecimal first takes leading zeros
    // off: "-00,5" becomes "-,5" and gets one zero back, "-0,5", while "-,5" stays as it lost
    // none. If nothing is left after the sign, as with "000" or "-", it writes a 0.
    expectAll<std::string>({
        {"trim of blank, tab, CR and LF", trim(" \t\r\nx \n"), "x"},
        {"trim keeps a vertical tab", trim("\vx"), "\vx"},
        {"dropSign trims after the sign", dropSign(" - 12 "), "12"},
        {"dropSign removes one sign only", dropSign("--5"), "-5"},
        {"absDigits of a lone sign", absDigits("+"), "0"},
        {"padNumber keeps the minus in front", padNumber("-5", 3), "-005"},
        {"padNumber of the empty text", padNumber("", 2), "00"},
        {"padNumber drops a plus and blanks", padNumber(" +7 ", 3), "007"},
        {"padNumber never shortens", padNumber("12345", 3), "12345"},
        {"padNumber of a lone minus", padNumber("-", 2), "-00"},
        {"padNumber passes letters", padNumber("abc", 5), "00abc"},
        {"padDigits drops the sign", padDigits("-5", 3), "005"},
        {"padDigits of the empty text", padDigits("", 5), "00000"},
        {"padDigits form instance", padDigits("1", 5), "00001"},
        {"padDigits with negative width", padDigits("7", -2), "7"},
        {"padLeft fills in front", padLeft("ab", 4, '*'), "**ab"},
        {"padLeft of a long text", padLeft("abcd", 2, '*'), "abcd"},
        {"padRight fills at the end", padRight("ab", 4, '*'), "ab**"},
        {"padRight of a long text", padRight("abcd", 2, '*'), "abcd"},
        {"normalizeInteger keeps the zeros", normalizeInteger(" -0012 "), "-0012"},
        {"normalizeInteger of the empty text", normalizeInteger(""), "0"},
        {"normalizeInteger drops a plus", normalizeInteger("+5"), "5"},
        {"normalizeSignedNumber adds a zero before the comma", normalizeSignedNumber(",5"), "0,5"},
        {"normalizeSignedNumber with minus and comma", normalizeSignedNumber("-,5"), "-0,5"},
        {"normalizeSignedNumber drops a plus and blanks", normalizeSignedNumber(" + 12 "), "12"},
        {"normalizeSignedNumber closes the gap after the sign", normalizeSignedNumber("- 3,5"), "-3,5"},
        {"normalizeSignedNumber of a lone minus", normalizeSignedNumber("-"), "-0"},
        {"normalizeSignedNumber of letters", normalizeSignedNumber("abc"), "0abc"},
        {"normalizeSignedNumber of two minus signs", normalizeSignedNumber("--5"), "-0-5"},
        {"normalizeSignedNumber of blanks", normalizeSignedNumber(" \t "), ""},
        {"normalizeDecimal drops leading zeros", normalizeDecimal("007,50"), "7,50"},
        {"normalizeDecimal of zeros", normalizeDecimal("000"), "0"},
        {"normalizeDecimal keeps the zero before the comma", normalizeDecimal("0,5"), "0,5"},
        {"normalizeDecimal puts back one zero", normalizeDecimal(" -00,5"), "-0,5"},
        {"normalizeDecimal of a lone minus", normalizeDecimal("-"), "-0"},
        {"normalizeDecimal adds no zero where none was removed", normalizeDecimal("-,5"), "-,5"},
        {"digitsOnly", digitsOnly("a1b2-3"), "123"},
    });
    // Other characters are passed over: 1 + 2 + 9 = 12.
    EXPECT_EQ(digitSum("12a9"), 12);
    EXPECT_EQ(digitSum(""), 0);
}

TEST(NumberTexts, IntegerAndDecimalTests) {
    // isInteger needs at least one digit, isDecimal does not: a lone comma or minus passes, so a
    // positive answer does not promise a value. Both accept blanks at the ends, while allDigits
    // takes the text as it stands and is true for an empty one. hasTwoDecimals wants exactly two
    // digits after the comma.
    expectAll<bool>({
        {"integer with minus", isInteger("-5"), true},
        {"integer with blanks around the sign", isInteger(" + 5 "), true},
        {"integer with leading zeros", isInteger("007"), true},
        {"lone minus is no integer", isInteger("-"), false},
        {"empty text is no integer", isInteger(""), false},
        {"point is no integer", isInteger("5.0"), false},
        {"comma is no integer", isInteger("1,0"), false},
        {"decimal with comma", isDecimal("1,5"), true},
        {"decimal with minus", isDecimal("-1,5"), true},
        {"decimal without comma", isDecimal(" 12 "), true},
        {"decimal without integer part", isDecimal(",5"), true},
        {"lone comma counts as decimal", isDecimal(","), true},
        {"lone minus counts as decimal", isDecimal("-"), true},
        {"point is no decimal", isDecimal("1.5"), false},
        {"two commas are no decimal", isDecimal("1,5,0"), false},
        {"empty text is no decimal", isDecimal(""), false},
        {"blank text is no decimal", isDecimal("  "), false},
        {"allDigits of the empty text", allDigits(""), true},
        {"allDigits with leading zero", allDigits("0123"), true},
        {"allDigits with a letter", allDigits("12a"), false},
        {"allDigits with a blank", allDigits(" 1"), false},
        {"allDigits with superscript one", allDigits("1\xB9"), false},
        {"two decimals", hasTwoDecimals("1,50"), true},
        {"two decimals without integer part", hasTwoDecimals("-,50"), true},
        {"two decimals with blanks", hasTwoDecimals(" 1,50 "), true},
        {"one decimal", hasTwoDecimals("1,5"), false},
        {"no comma", hasTwoDecimals("150"), false},
        {"three decimals", hasTwoDecimals("1,500"), false},
    });
}

TEST_P(NumberTextsInLocale, FormatDecimalWritesACommaInEveryLocale) {
    // 2.675 has no exact double; the stored value lies just below it, so it rounds down to 2,67.
    // 2.5 lies exactly halfway and goes to the even digit, 2.
    expectAll<std::string>({
        {"two decimals", formatDecimal(1234.5, 2), "1234,50"},
        {"negative rounding to zero keeps the minus", formatDecimal(-0.001, 2), "-0,00"},
        {"the stored double decides the rounding", formatDecimal(2.675, 2), "2,67"},
        {"no decimals", formatDecimal(2.5, 0), "2"},
        {"no grouping", formatDecimal(1234567.891, 2), "1234567,89"},
    });
    // 1e300 has 301 digits before the comma, so with the comma and two decimals the text is 304
    // characters long, and a minus makes 305. Any buffer for the text must hold that. The digits
    // between are not compared, as they come from the stored binary value.
    const std::string huge = formatDecimal(1e300, 2);
    EXPECT_EQ(huge.size(), 304u) << "a value far beyond any amount is formatted in full";
    EXPECT_EQ(huge.substr(0, 1), "1");
    EXPECT_EQ(huge.substr(huge.size() - 3), ",00");
    EXPECT_EQ(formatDecimal(-1e300, 2).size(), 305u);
}

TEST_P(NumberTextsInLocale, GermanDecimalTextsToNumbers) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"1,5", 1.5}, {" -12 ", -12.0}, {",5", 0.5}, {"1.5", 0.0}, {"1,5,0", 0.0},
        {"abc", 0.0}, {"", 0.0},        {"-", 0.0},  {"+1,25", 1.25}, {"1234567,5", 1234567.5},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(germanDecimalToDouble(c.text), c.expected) << "germanDecimalToDouble of '" << c.text << "'";
        EXPECT_FLOAT_EQ(germanDecimalToFloat(c.text), static_cast<float>(c.expected))
            << "germanDecimalToFloat of '" << c.text << "'";
    }
    // Read as the global locale's stream reads them: correctly rounded, the
    // largest double beyond the range, 0 below it, digits of any length.
    const struct {
        const char* name;
        std::string text;
        double expected;
    } reads[] = {
        {"a fraction no double holds", "0,1", 0.1},
        {"the nearest double", "2,675", 2.675},
        {"only a comma after the digits", "7,", 7.0},
        {"a minus before the comma", "-,5", -0.5},
        {"many digits", "123456789012345678901234567890,5", 123456789012345678901234567890.5},
        {"beyond the range", "1" + std::string(400, '0'), std::numeric_limits<double>::max()},
        {"beyond the range, negative", "-1" + std::string(400, '0') + ",5", -std::numeric_limits<double>::max()},
        {"too close to zero", "0," + std::string(400, '0') + "1", 0.0},
        {"a plain negative amount", "-1234,56", -1234.56},
        {"leading zeros", "0012,50", 12.5},
        {"a minus and a comma only", "-,", 0.0},
    };
    // Compared exactly, as EXPECT_DOUBLE_EQ would pass a value a few steps off the nearest double.
    // Beyond the range the result stops at the largest double rather than becoming infinite.
    for (const auto& r : reads) EXPECT_EQ(germanDecimalToDouble(r.text), r.expected) << r.name;
    const float largest = std::numeric_limits<float>::max();
    const float infinite = std::numeric_limits<float>::infinity();
    const std::string beyondFloat = "1" + std::string(50, '0');
    // The float reader differs beyond its range: it gives infinity, not the largest float. The
    // border is half a step above the largest float, at 2^128 - 2^103. A value between the two
    // rounds down to the largest float, and the border itself, a tie, goes up to infinity.
    expectAll<float>({
        {"the largest float itself", germanDecimalToFloat("340282346638528859811704183484516925440"), largest},
        {"a value that rounds to the largest float", germanDecimalToFloat("340282350000000000000000000000000000000"),
         largest},
        {"the same, negative", germanDecimalToFloat("-340282350000000000000000000000000000000"), -largest},
        {"just below half a float step beyond it", germanDecimalToFloat("340282356779733600000000000000000000000"),
         largest},
        {"half a float step beyond it", germanDecimalToFloat("340282356779733661637539395458142568448"), infinite},
        {"far beyond the float range", germanDecimalToFloat(beyondFloat), infinite},
        {"far beyond, negative", germanDecimalToFloat("-" + beyondFloat), -infinite},
    });
    // This follows the C++ global locale, not the C one, so the check asks germanCppLocale, which
    // can be false while the C locale is German.
    EXPECT_EQ(decimalPoint(), germanCppLocale() ? "," : ".");
}

TEST_P(NumberTextsInLocale, IntegerPartsAndAtoi) {
    // Decimals are cut towards zero: -12,99 gives -12, not -13. The whole text must be a number,
    // so "12a" gives 0, unlike atoiString below, which keeps the digits before the first other
    // character.
    expectAll<int64_t>({
        {"decimals are cut off", germanNumberToInt64("-12,99"), -12},
        {"no integer part", germanNumberToInt64(",5"), 0},
        {"a point makes no number", germanNumberToInt64("1.234"), 0},
        {"blanks and plus", germanNumberToInt64(" +7 "), 7},
        {"saturates above", germanNumberToInt64("12345678901234567890"), std::numeric_limits<int64_t>::max()},
        {"saturates below", germanNumberToInt64("-12345678901234567890"), std::numeric_limits<int64_t>::min()},
        {"letters", germanNumberToInt64("12a"), 0},
    });
    // atolString keeps to 32 bits even where long has 64, so 3000000000 stops at 2147483647. Nine
    // digits fit at any value; with ten the value decides, as 2147483647 still fits and 3000000000
    // does not.
    expectAll<int32_t>({
        {"atoi stops at the first other character", atoiString("  -12abc"), -12},
        {"atoi without digits", atoiString("abc"), 0},
        {"atoi after a tab", atoiString("\t7"), 7},
        {"atoi with plus", atoiString("+5"), 5},
        {"atoi saturates above", atoiString("99999999999"), std::numeric_limits<int32_t>::max()},
        {"atoi saturates below", atoiString("-99999999999"), std::numeric_limits<int32_t>::min()},
        {"atol saturates at 32 bits", atolString("3000000000"), std::numeric_limits<int32_t>::max()},
        {"atol below", atolString("-3000000000"), std::numeric_limits<int32_t>::min()},
        {"atol in range", atolString("-2147483648"), std::numeric_limits<int32_t>::min()},
        {"atol of a form address", atolString("00001"), 1},
        {"atol of nine digits", atolString("999999999"), 999999999},
        {"atol of ten digits in range", atolString("2147483647"), std::numeric_limits<int32_t>::max()},
        {"atol of digits and a blank", atolString("12 "), 12},
    });
}

}  // namespace
}  // namespace kesu::util
