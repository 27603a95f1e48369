/*
 * Converts text between ISO-8859-15 bytes and UTF-8, going through Unicode code points in both
 * directions. One table of exceptions serves both ways: it is searched by byte when writing UTF-8
 * and by code point when reading it, and a byte that is not listed has its own number as code
 * point. Reading stops with an exception at the first malformed sequence or unrepresentable
 * character, so the caller gets no partial result.
 */
#include "Zeichensatz.h"

#include <cstdint>
#include <cstdio>

namespace orluhost {
namespace {

// The eight places where ISO-8859-15 differs from ISO-8859-1.
struct Abweichung {
    unsigned char byte;
    uint32_t codepoint;
};
const Abweichung ABWEICHUNGEN[] = {{0xA4, 0x20AC}, {0xA6, 0x0160}, {0xA8, 0x0161}, {0xB4, 0x017D},
                                   {0xB8, 0x017E}, {0xBC, 0x0152}, {0xBD, 0x0153}, {0xBE, 0x0178}};

uint32_t codepointVon(unsigned char byte) {
    for (const auto& a : ABWEICHUNGEN) {
        if (a.byte == byte) return a.codepoint;
    }
    return byte;
}

// These code points lost their byte to a table entry: U+00A4 has to be refused, because byte 0xA4
// stands for U+20AC.
bool istErsetztesLatin1(uint32_t codepoint) {
    for (const auto& a : ABWEICHUNGEN) {
        if (a.byte == codepoint) return true;
    }
    return false;
}

int byteVon(uint32_t codepoint) {
    for (const auto& a : ABWEICHUNGEN) {
        if (a.codepoint == codepoint) return a.byte;
    }
    if (codepoint < 0x100 && !istErsetztesLatin1(codepoint)) return static_cast<int>(codepoint);
    return -1;
}

// Three bytes are enough here, since the largest code point in the table is U+20AC, written as E2
// 82 AC.
void haengeUtf8An(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::string latin9ToUtf8(const std::string& text) {
    std::string out;
    for (const char c : text) haengeUtf8An(out, codepointVon(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8ToLatin9(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        int laenge = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        // The length check comes before the continuation bytes are read, so a sequence cut off at
        // the end never indexes past the text.
        if (laenge == 0 || i + laenge > text.size()) throw std::invalid_argument("malformed UTF-8");
        // Masks off the length marker: E2 82 AC starts with 0xE2 & 0x0F = 0x2, then grows to 0x82
        // and 0x20AC.
        uint32_t cp = laenge == 1 ? b : (b & (0xFF >> (laenge + 1)));
        for (int k = 1; k < laenge; ++k) {
            const auto f = static_cast<unsigned char>(text[i + k]);
            if ((f & 0xC0) != 0x80) throw std::invalid_argument("malformed UTF-8");
            cp = (cp << 6) | (f & 0x3F);
        }
        const int byte = byteVon(cp);
        if (byte < 0) {
            char name[16];
            std::snprintf(name, sizeof(name), "U+%04X", static_cast<unsigned>(cp));
            throw std::invalid_argument(std::string("character ") + name + " is not in ISO-8859-15");
        }
        out += static_cast<char>(byte);
        i += laenge;
    }
    return out;
}

}  // namespace orluhost
