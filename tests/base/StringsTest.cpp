/*
 * Checks the text helpers: casing, trimming, cutting, searching, splitting, joining, replacing and
 * formatting. Casing depends on the C locale and therefore runs as a locale test, while the rest
 * uses plain tests. Some helpers return a new text and others change the one they are given, so
 * the tests for the latter check both the returned value and what is left. Many rows fix what
 * happens with an empty part, a missing separator or a count beyond the end.
 */
#include "base/Strings.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Cases.h"
#include "GlobalLocale.h"

namespace kesu::util {
namespace {

using testing::expectAll;

// Supplies german(), by which the tests choose the expected bytes for the current locale.
class CasingInLocale : public testing::InLocale {};
KESU_INSTANTIATE_IN_LOCALES(CasingInLocale);

TEST_P(CasingInLocale, CasingFollowsTheCLocale) {
    // Only the German locale maps the ISO-8859-15 umlauts.
    const std::string lowerUmlaut = german() ? "\xE4\xF6\xFC" : "\xC4\xD6\xDC";
    // Outside the German locale the expected value is the input itself, since those bytes have no
    // case there.
    const std::string upperUmlaut = german() ? "\xC4\xD6\xDC" : "\xE4\xF6\xFC";
    // The null text has to be cast to const char* to select that overload, and it gives an empty
    // text.
    expectAll<std::string>({
        {"lower-case ASCII", toLower("AbC-1"), "abc-1"},
        {"lower-case umlauts", toLower("\xC4\xD6\xDC"), lowerUmlaut},
        {"lower-case of a null text", toLower(static_cast<const char*>(nullptr)), ""},
        {"lower-case of a C text", toLower("XY"), "xy"},
        {"upper-case ASCII", toUpper("aBc-1"), "ABC-1"},
        {"upper-case umlauts", toUpper("\xE4\xF6\xFC"), upperUmlaut},
        {"sharp s has no upper case", toUpper("\xDF"), "\xDF"},
    });
    EXPECT_EQ(compareIgnoreCase("ABC", "abc"), 0);
    // By byte value "a" (0x61) would come after "B" (0x42), so this holds only if case is removed
    // before comparing.
    EXPECT_LT(compareIgnoreCase("a", "B"), 0);
    EXPECT_GT(compareIgnoreCase("ab", "A"), 0) << "a prefix sorts first";
    // Where char is signed, 0xE4 would be -28 and sort before "z"; read unsigned it is 228 against
    // 122.
    EXPECT_GT(compareIgnoreCase("\xE4", "z"), 0) << "bytes compare unsigned";
    EXPECT_EQ(compareIgnoreCase("\xC4", "\xE4") == 0, german());
    // The words are accepted in differing case, but blanks around them are not trimmed, so " 1" is
    // false.
    expectAll<bool>({
        {"TRUE", isTrue("TRUE"), true},
        {"Ja", isTrue("Ja"), true},
        {"Ok", isTrue("Ok"), true},
        {"yes", isTrue("yes"), true},
        {"one", isTrue("1"), true},
        {"one with a blank", isTrue(" 1"), false},
        {"zero", isTrue("0"), false},
        {"empty", isTrue(""), false},
        {"nein", isTrue("nein"), false},
    });
}

TEST(Strings, PartsOfATextFromEitherEnd) {
    // The same text goes through both calls, so the first result shows that the right end was left
    // alone.
    std::string inPlace = "--a--";
    trimLeftInPlace(inPlace, "-");
    EXPECT_EQ(inPlace, "a--");
    trimRightInPlace(inPlace, "-");
    EXPECT_EQ(inPlace, "a");
    inPlace = " x ";
    trimInPlace(inPlace, " ");
    EXPECT_EQ(inPlace, "x");
    // The second argument of the trim functions is a set of characters, not a part to match, so
    // "xy" empties "xyx". Counts beyond the end are clipped. Without the separator, beforeFirst,
    // fromFirst, afterFirst and beforeLast return the whole text, so a caller cannot tell from an
    // unchanged result that something was found. The expected value of reverseCopy is written as
    // two literals because "\xE4ba" would be read as one long hex escape.
    expectAll<std::string>({
        {"trim both ends", trim("xxaxx", "x"), "a"},
        {"trimLeft", trimLeft("xxaxx", "x"), "axx"},
        {"trimRight", trimRight("xxaxx", "x"), "xxa"},
        {"trim of set characters only", trim("xyx", "xy"), ""},
        {"trim with empty set", trim(" a ", ""), " a "},
        {"left", left("abc", 2), "ab"},
        {"left beyond the end", left("abc", 5), "abc"},
        {"right", right("abc", 2), "bc"},
        {"right beyond the end", right("abc", 5), "abc"},
        {"dropFirst", dropFirst("abc", 1), "bc"},
        {"dropFirst of all", dropFirst("abc", 3), ""},
        {"dropLast", dropLast("abc", 1), "ab"},
        {"dropLast of more", dropLast("abc", 4), ""},
        {"ensurePrefix present", ensurePrefix("abc", "ab"), "abc"},
        {"ensurePrefix missing", ensurePrefix("c", "ab"), "abc"},
        {"ensureSuffix present", ensureSuffix("abc", "bc"), "abc"},
        {"ensureSuffix missing", ensureSuffix("ab", "c"), "abc"},
        {"beforeFirst", beforeFirst("a.b.c", "."), "a"},
        {"beforeFirst without separator", beforeFirst("abc", "."), "abc"},
        {"fromFirst keeps the separator", fromFirst("a.b.c", "."), ".b.c"},
        {"fromFirst without separator", fromFirst("abc", "."), "abc"},
        {"afterFirst", afterFirst("a::b::c", "::"), "b::c"},
        {"afterFirst without separator", afterFirst("abc", "."), "abc"},
        {"afterFirst with empty separator", afterFirst("abc", ""), "abc"},
        {"beforeLast", beforeLast("a.b.c", "."), "a.b"},
        {"beforeLast without separator", beforeLast("abc", "."), "abc"},
        {"reverseCopy", reverseCopy("ab\xE4"), "\xE4" "ba"},
    });
    // The empty part is a prefix of every text, and a part longer than the text is simply no
    // match.
    expectAll<bool>({
        {"startsWith", startsWith("abc", "ab"), true},
        {"startsWith a longer part", startsWith("ab", "abc"), false},
        {"startsWith the empty part", startsWith("abc", ""), true},
        {"endsWith", endsWith("abc", "bc"), true},
        {"endsWith another part", endsWith("abc", "b"), false},
    });
}

TEST(Strings, Searching) {
    // The whole match must lie within the first n characters: "cd" in "abcdef" ends at 4, so it is
    // found with n = 4 but not with n = 3. The text with a zero byte needs its length given, or
    // the literal would end after "ab". The empty part is found last at the end of the text, index
    // 3 for "abc".
    expectAll<int>({
        {"last index", lastIndexOf("abcabc", "bc"), 4},
        {"last index of a missing part", lastIndexOf("abc", "x"), -1},
        {"last index of the empty part", lastIndexOf("abc", ""), 3},
        {"find within the first n", findInFirstN("abcdef", "cd", 4), 2},
        {"find reaching beyond the first n", findInFirstN("abcdef", "cd", 3), -1},
        {"find a missing part", findInFirstN("abcdef", "x", 6), -1},
        {"find the empty part", findInFirstN("abc", "", 2), 0},
        {"find within zero characters", findInFirstN("abc", "a", 0), -1},
        {"find stops at a zero byte", findInFirstN(std::string("ab\0cd", 5), "cd", 5), -1},
        {"find with n beyond the end", findInFirstN("abc", "c", 99), 2},
    });
    // nextChar moves the index itself. At the end it returns 65535, which no byte from 0 to 255
    // can equal, and sets the index to -1, so further calls keep reporting the end until the
    // caller resets it.
    int index = 0;
    const std::string text = "a\xE4";
    EXPECT_EQ(nextChar(index, text), 0x61);
    EXPECT_EQ(nextChar(index, text), 0xE4) << "bytes read unsigned";
    EXPECT_EQ(index, 2);
    EXPECT_EQ(nextChar(index, text), 65535);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(nextChar(index, text), 65535) << "a negative index reads nothing";
}

TEST(Strings, SplittingChangesTheGivenText) {
    // The operations share one signature, so a single table of function pointers serves both ends.
    // The "1212" rows make the rest equal to the cut part; removing that part by searching for its
    // text could take away both halves.
    const struct {
        const char* name;
        std::string (*operation)(std::string&, unsigned);
        const char* text;
        unsigned n;
        const char* returned;
        const char* kept;
    } cuts[] = {
        {"cutLeft", cutLeft, "1234", 2, "12", "34"},
        {"cutLeft keeps a rest equal to the cut part", cutLeft, "1212", 2, "12", "12"},
        {"cutLeft beyond the end", cutLeft, "1", 2, "1", ""},
        {"cutRight", cutRight, "1234", 2, "34", "12"},
        {"cutRight keeps a rest equal to the cut part", cutRight, "1212", 2, "12", "12"},
        {"cutRight beyond the end", cutRight, "1", 2, "1", ""},
    };
    for (const auto& c : cuts) {
        // A new copy for each row, because the operation changes its argument; the call must come
        // before the check of what was kept.
        std::string text = c.text;
        EXPECT_EQ(c.operation(text, c.n), c.returned) << c.name;
        EXPECT_EQ(text, c.kept) << c.name;
    }
    // Without the separator the whole text is returned and nothing is kept, just as when the
    // separator stands at the end for splitFirst or at the start for splitLast. Repeated calls
    // therefore use up the text: "12:34:56" gives 56, then 34, then 12, and is then empty.
    const struct {
        const char* name;
        std::string (*operation)(std::string&, char);
        const char* text;
        char separator;
        const char* returned;
        const char* kept;
    } splits[] = {
        {"splitFirst", splitFirst, "a.b.c", '.', "a", "b.c"},
        {"splitFirst without separator", splitFirst, "abc", '.', "abc", ""},
        {"splitFirst at the end", splitFirst, "abc.", '.', "abc", ""},
        {"splitLast", splitLast, "12:34:56", ':', "56", "12:34"},
        {"splitLast without separator", splitLast, "abc", ':', "abc", ""},
        {"splitLast at the start", splitLast, ":56", ':', "56", ""},
    };
    for (const auto& c : splits) {
        std::string text = c.text;
        EXPECT_EQ(c.operation(text, c.separator), c.returned) << c.name;
        EXPECT_EQ(text, c.kept) << c.name;
    }
}

TEST(Strings, SplitOnce) {
    // Both outputs start with a value so that one left unwritten would show.
    std::string leftPart = "old";
    std::string rightPart = "old";
    splitOnce(" ", "1.7.2009 12:00:00 x", leftPart, rightPart);
    EXPECT_EQ(leftPart, "1.7.2009");
    EXPECT_EQ(rightPart, "12:00:00 x");
    // The right part still holds "12:00:00 x" here; without a separator it must be cleared, not
    // kept.
    splitOnce(" ", "1.7.2009", leftPart, rightPart);
    EXPECT_EQ(leftPart, "1.7.2009");
    EXPECT_EQ(rightPart, "");
    std::string same = "a::b";
    // The text is also the left output, so writing "a" to it before the right part is taken would
    // lose "b".
    splitOnce("::", same, same, rightPart);
    EXPECT_EQ(same, "a") << "the text may be one of the outputs";
    EXPECT_EQ(rightPart, "b");
}

TEST(Strings, SplitAndJoin) {
    using Parts = std::vector<std::string>;
    // The number of parts is one more than the number of separators, so an empty text gives one
    // empty part, not none. The second argument is a set of characters here, unlike the whole
    // separator "::" in splitOnce.
    expectAll<Parts>({
        {"empty parts included", split("a,,b,", ","), Parts{"a", "", "b", ""}},
        {"empty text", split("", ","), Parts{""}},
        {"no separator", split("abc", ","), Parts{"abc"}},
        {"empty set", split("a,b", ""), Parts{"a,b"}},
        {"any character of the set", split("a;b,c", ",;"), Parts{"a", "b", "c"}},
    });
    // Commas join all but the last pair, which gets "oder"; an empty list gives a visible marker
    // instead of an empty text.
    expectAll<std::string>({
        {"no element", joinOder({}), "{ leer! }"},
        {"one element", joinOder({"a"}), "a"},
        {"two elements", joinOder({"a", "b"}), "a oder b"},
        {"three elements", joinOder({"a", "b", "c"}), "a, b oder c"},
        {"four elements", joinOder({"a", "b", "c", "d"}), "a, b, c oder d"},
    });
}

TEST(Strings, ReplacingAndRemoving) {
    std::string inPlace = "a-b_c";
    removeAnyOfInPlace(inPlace, "-_");
    EXPECT_EQ(inPlace, "abc");
    // replaceAll makes one pass from the left and skips what it has inserted; searching "aa" again
    // after replacing "a" would never end. removeAll does search again: "aabb" becomes "ab" and
    // then empty, where a single pass would stop at "ab". An empty search text changes nothing,
    // though it would match at each position.
    expectAll<std::string>({
        {"replacements are not searched again", replaceAll("aa", "a", "aa"), "aaaa"},
        {"replace without overlap", replaceAll("aaa", "aa", "b"), "ba"},
        {"replace the empty text", replaceAll("abc", "", "x"), "abc"},
        {"replace by nothing", replaceAll("1.000.000", ".", ""), "1000000"},
        {"removeChar", removeChar("a.b.c", '.'), "abc"},
        {"removeAll until none is left", removeAll("aabb", "ab"), ""},
        {"removeAll of the empty part", removeAll("abc", ""), "abc"},
        {"removeAll in the middle", removeAll("xabcx", "b"), "xacx"},
        {"removeAnyOf", removeAnyOf("a-b_c", "-_"), "abc"},
    });
}

TEST(Strings, FormatTextReturnsAtMostNCharacters) {
    const char* noFormat = nullptr;
    // The first argument limits the length of the result, not of the format, so 12345 cut to 3
    // gives "123". The last row produces 500 characters, 499 zeros and the 7, which must arrive
    // whole because the limit is 600.
    expectAll<std::string>({
        {"formatted", formatText(10, "%d-%s", 5, "x"), "5-x"},
        {"cut to n", formatText(3, "%d", 12345), "123"},
        {"null format", formatText(5, noFormat), ""},
        {"empty result", formatText(5, "%s", ""), ""},
        {"zero characters", formatText(0, "%d", 5), ""},
        {"longer than any fixed buffer", formatText(600, "%0500d", 7), std::string(499, '0') + "7"},
    });
}

}  // namespace
}  // namespace kesu::util
