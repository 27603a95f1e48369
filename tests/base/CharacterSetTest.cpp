/*
 * Checks rules for single-byte text: which codes are allowed, where the first forbidden byte
 * stands, which bytes count as letters or digits and whether a text begins with a byte order mark.
 * The codes are those of ISO-8859-15, so the euro sign is 0xA4. Rows of name, actual and expected
 * value go through expectAll, which names a failing row and carries on with the next.
 */
#include "base/CharacterSet.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "Cases.h"

namespace kesu::util {
namespace {

using testing::expectAll;

TEST(CharacterSet, AllowedCharacters) {
    // The total guards the codes the table does not list: 95 from 0x20 to 0x7E, plus 96 from 0xA0
    // to 0xFF less the five refused below (0xA0, 0xA9, 0xAD, 0xB6, 0xB7), make 95 + 91 = 186.
    unsigned allowed = 0;
    for (unsigned code = 0; code < 256; ++code) allowed += isAllowedCharacter(code) ? 1 : 0;
    EXPECT_EQ(allowed, 186u);
    // The argument is wider than a byte and is judged whole: 0x20AC is refused as such, not read
    // as its low byte 0xAC.
    expectAll<bool>({
        {"blank", isAllowedCharacter(0x20), true},
        {"tilde", isAllowedCharacter(0x7E), true},
        {"unit separator", isAllowedCharacter(0x1F), false},
        {"tab", isAllowedCharacter(0x09), false},
        {"delete", isAllowedCharacter(0x7F), false},
        {"C1 control", isAllowedCharacter(0x85), false},
        {"no-break space", isAllowedCharacter(0xA0), false},
        {"inverted exclamation mark", isAllowedCharacter(0xA1), true},
        {"euro sign", isAllowedCharacter(0xA4), true},
        {"copyright sign", isAllowedCharacter(0xA9), false},
        {"soft hyphen", isAllowedCharacter(0xAD), false},
        {"pilcrow", isAllowedCharacter(0xB6), false},
        {"middle dot", isAllowedCharacter(0xB7), false},
        {"sharp s", isAllowedCharacter(0xDF), true},
        {"y with diaeresis", isAllowedCharacter(0xFF), true},
        {"beyond a byte", isAllowedCharacter(0x100), false},
        {"euro sign as a Unicode code", isAllowedCharacter(0x20AC), false},
    });
}

TEST(CharacterSet, FirstByteNotAllowed) {
    const auto none = std::string::npos;
    // Positions count bytes from 0. The flag admits tab, CR and LF, but a vertical tab stays
    // refused. The zero byte needs the explicit length 2, or the string would end before it.
    expectAll<std::string::size_type>({
        {"tab without line breaks", findFirstNotAllowed("abc\tdef", false), 3},
        {"tab with line breaks", findFirstNotAllowed("abc\tdef", true), none},
        {"CR and LF with line breaks", findFirstNotAllowed("a\r\nb", true), none},
        {"LF without line breaks", findFirstNotAllowed("a\nb", false), 1},
        {"vertical tab even with line breaks", findFirstNotAllowed("a\vb", true), 1},
        {"euro sign and sharp s", findFirstNotAllowed("\xA4\xDF", false), none},
        {"copyright sign", findFirstNotAllowed("ab\xA9", false), 2},
        {"no-break space", findFirstNotAllowed("\xA0", true), 0},
        {"zero byte", findFirstNotAllowed(std::string("a\0", 2), true), 1},
        {"empty text", findFirstNotAllowed("", false), none},
    });
}

TEST(CharacterSet, LettersAndDigits) {
    expectAll<bool>({
        {"small a", isAsciiLetter('a'), true},
        {"capital Z", isAsciiLetter('Z'), true},
        {"digit", isAsciiLetter('1'), false},
        {"umlaut", isAsciiLetter('\xE4'), false},
        {"at sign before A", isAsciiLetter('@'), false},
        {"bracket after Z", isAsciiLetter('['), false},
        {"digit is letter or digit", isAsciiLetterOrDigit('5'), true},
        {"minus is neither", isAsciiLetterOrDigit('-'), false},
    });
    // The wider form keeps seven bytes beyond ASCII, not every accented letter: 0xE9 is dropped.
    expectAll<std::string>({
        {"ASCII letters and digits", keepLettersAndDigits("A-b 1\xE4\xDF"), "Ab1"},
        {"German letters too", keepGermanLettersAndDigits("A-b 1\xE4\xDF"), "Ab1\xE4\xDF"},
        {"all German letters", keepGermanLettersAndDigits("\xC4\xD6\xDC\xE4\xF6\xFC\xDF\xE9"),
         "\xC4\xD6\xDC\xE4\xF6\xFC\xDF"},
    });
}

TEST(CharacterSet, ByteOrderMarks) {
    const char* const marks[] = {
        "\xEF\xBB\xBF", "\xFE\xFF", "\xFF\xFE", "\xF7\x64\x4C", "\x2B\x2F\x76\x38",
        "\x2B\x2F\x76\x39", "\x2B\x2F\x76\x2B", "\x2B\x2F\x76\x2F", "\xDD\x73\x66\x73",
    };
    // Each mark is tried with text behind it and alone, since a text may end right after its mark.
    for (const char* mark : marks) {
        EXPECT_TRUE(hasByteOrderMark((std::string(mark) + "text").c_str())) << "mark of " << std::strlen(mark) << " bytes";
        EXPECT_TRUE(hasByteOrderMark(mark));
    }
    // The last row shares three bytes with four of the marks above, so the fourth byte decides.
    expectAll<bool>({
        {"null text", hasByteOrderMark(nullptr), false},
        {"empty text", hasByteOrderMark(""), false},
        {"part of a mark", hasByteOrderMark("\xEF\xBB"), false},
        {"plain text", hasByteOrderMark("abc"), false},
        {"UTF-7 prefix with another fourth byte", hasByteOrderMark("\x2B\x2F\x76\x30"), false},
    });
}

}  // namespace
}  // namespace kesu::util
