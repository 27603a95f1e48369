/*
 * Runs the percent coding and the hex scrambling on literal byte strings, then sends a string of
 * all 256 byte values through each pair of functions to prove that decoding undoes encoding.
 */
#include "base/TextCoding.h"

#include <string>

#include <gtest/gtest.h>

#include "Cases.h"

namespace kesu::util {
namespace {

using testing::expectAll;

std::string allBytes() {
    std::string bytes;
    // Code 0 comes first, so the string starts with a zero byte; its size counts, not a C string
    // length.
    for (int code = 0; code < 256; ++code) bytes += static_cast<char>(code);
    return bytes;
}

TEST(TextCoding, PercentEncoding) {
    expectAll<std::string>({
        {"blank", urlEncode(" "), "%20"},
        {"umlaut", urlEncode("\xE4"), "%E4"},
        {"reserved set", urlEncode("$&+,/:;=?@ #%"), "%24%26%2B%2C%2F%3A%3B%3D%3F%40%20%23%25"},
        {"control byte", urlEncode("\x01"), "%01"},
        {"unreserved signs", urlEncode("a~.-_*"), "a~.-_*"},
        {"delete is copied", urlEncode("\x7F"), "\x7F"},
    });
}

TEST(TextCoding, PercentDecoding) {
    // A percent sign takes up to two characters with it. In "%%41" the first one takes "%4", which
    // yields a zero byte, and the "1" left over is copied.
    expectAll<std::string>({
        {"upper-case digits", urlDecode("%41"), "A"},
        {"lower-case digits", urlDecode("%e4"), "\xE4"},
        {"only leading hexadecimal digits count", urlDecode("%4g"), "\x04"},
        {"both characters are consumed", urlDecode("%4gX"), "\x04X"},
        {"percent at the end", urlDecode("a%"), std::string("a\0", 2)},
        {"percent with one character left", urlDecode("a%4"), "a\x04"},
        {"percent before a percent", urlDecode("%%41"), std::string("\0" "1", 2)},
        {"plain text", urlDecode("a+b"), "a+b"},
    });
    EXPECT_EQ(urlDecode(urlEncode(allBytes())), allBytes());
}

TEST(TextCoding, ScramblingIsReversible) {
    const std::string hex = scrambleToHex(allBytes());
    // Two digits for each of the 256 bytes.
    EXPECT_EQ(hex.size(), 512u);
    EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    // Plain hex of the bytes 0 to 7 would give exactly this text.
    EXPECT_NE(hex.substr(0, 16), "0001020304050607") << "the bytes are combined with a key";
    EXPECT_EQ(unscrambleFromHex(hex), allBytes());
    EXPECT_EQ(unscrambleFromHex(""), "");
}

}  // namespace
}  // namespace kesu::util
