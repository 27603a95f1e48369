/*
 * Turns texts into percent codes or keyed hexadecimal digits and back. Both codings share the
 * hexadecimal helpers: encoding writes two upper-case digits for a byte, decoding reads digits of
 * either case and stops at the first character that is none. The scrambling uses a repeating key,
 * so both directions must count key positions from the start of the text.
 */
#include "base/TextCoding.h"

#include <algorithm>
#include <cstdint>

namespace kesu::util {
namespace {

const std::string& urlReservedSet() {
    static const std::string reserved("$&+,/:;=?@ #%");
    return reserved;
}

const char kHexDigits[] = "0123456789ABCDEF";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void appendHex(std::string& out, unsigned char byte) {
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0x0F];
}

// The value of the leading hexadecimal digits of text[at, at + count); 0 when none.
unsigned char leadingHexValue(const std::string& text, size_t at, size_t count) {
    unsigned value = 0;
    for (size_t i = at; i < at + count && i < text.size() && hexValue(text[i]) >= 0; ++i) {
        value = value * 16 + static_cast<unsigned>(hexValue(text[i]));
    }
    return static_cast<unsigned char>(value);
}

const unsigned char kScrambleKey[] = {0x5A, 0x13, 0xC7, 0x2E, 0x91, 0x4B, 0xE8, 0x36};

}  // namespace

std::string urlEncode(const std::string& text) {
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The percent sign is in the reserved set, so a literal one becomes "%25" and decodes back
        // to itself.
        if (byte < 0x20 || byte >= 0x80 || urlReservedSet().find(c) != std::string::npos) {
            encoded += '%';
            appendHex(encoded, byte);
        } else {
            encoded += c;
        }
    }
    return encoded;
}

std::string urlDecode(const std::string& text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        // "%4G" gives byte 4 and consumes the G as well; "%" at the very end gives byte 0.
        decoded += static_cast<char>(leadingHexValue(text, i + 1, 2));
        // Never past the end: a "%" near the end consumes only what is left.
        i += std::min<size_t>(2, text.size() - i - 1);
    }
    return decoded;
}

std::string scrambleToHex(const std::string& text) {
    std::string hex;
    for (size_t i = 0; i < text.size(); ++i) {
        appendHex(hex, static_cast<unsigned char>(text[i]) ^ kScrambleKey[i % sizeof(kScrambleKey)]);
    }
    return hex;
}

std::string unscrambleFromHex(const std::string& hex) {
    std::string text;
    // A single digit left at the end is ignored.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        const unsigned char byte = leadingHexValue(hex, i, 2);
        // text.size() is the index of the byte being restored, equal to i / 2, so it picks the key
        // byte used when scrambling, and the second XOR cancels the first.
        text += static_cast<char>(byte ^ kScrambleKey[text.size() % sizeof(kScrambleKey)]);
    }
    return text;
}

}  // namespace kesu::util
