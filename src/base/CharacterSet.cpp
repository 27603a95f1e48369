/*
 * Decides byte by byte which characters a text may contain, and filters texts down to letters and
 * digits. The tests treat each byte as one character and use fixed ranges, so they do not depend
 * on the locale. The search for forbidden bytes and the single-character test share one rule,
 * which keeps their answers consistent.
 */
#include "base/CharacterSet.h"

#include <array>
#include <cstring>

namespace kesu::util {
namespace {

// No-break space, copyright sign, soft hyphen, pilcrow and middle dot are refused.
constexpr std::array<unsigned char, 5> kRefusedHighBytes = {0xA0, 0xA9, 0xAD, 0xB6, 0xB7};

// Takes a wide unsigned value, so codes above 255 are refused rather than cut down to a byte that
// might be allowed.
constexpr bool isAllowedByte(unsigned code) {
    if (code >= 0x20 && code <= 0x7E) return true;
    if (code < 0xA0 || code > 0xFF) return false;
    for (const unsigned char refused : kRefusedHighBytes) {
        if (code == refused) return false;
    }
    return true;
}

bool isAllowedWithLineBreaks(unsigned code) { return code == 0x09 || code == 0x0A || code == 0x0D || isAllowedByte(code); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isGermanLetter(char c) {
    static const char kGermanLetters[] = "\xC4\xD6\xDC\xE4\xF6\xFC\xDF";
    // strchr also finds the terminating zero of its search string, so without the first test a
    // zero byte would count as a letter.
    return c != '\0' && std::strchr(kGermanLetters, c) != nullptr;
}

// Order and repetitions are kept; an empty text, or one without a match, gives an empty result.
template <typename Keep>
std::string keepOnly(const std::string& text, Keep keep) {
    std::string kept;
    for (const char c : text) {
        if (keep(c)) kept += c;
    }
    return kept;
}

const char* const kByteOrderMarks[] = {
    "\xEF\xBB\xBF", "\xFE\xFF", "\xFF\xFE", "\xF7\x64\x4C", "\x2B\x2F\x76\x38",
    "\x2B\x2F\x76\x39", "\x2B\x2F\x76\x2B", "\x2B\x2F\x76\x2F", "\xDD\x73\x66\x73",
};

}  // namespace

bool isAllowedCharacter(unsigned code) { return isAllowedByte(code); }

std::string::size_type findFirstNotAllowed(const std::string& text, bool withLineBreaks) {
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        // Where char is signed, converting 0xE4 directly to unsigned would give 0xFFFFFFE4 and
        // refuse an allowed character.
        const unsigned code = static_cast<unsigned char>(text[i]);
        // For "A", tab, "B" this returns 1 without line breaks and finds nothing with them.
        if (!(withLineBreaks ? isAllowedWithLineBreaks(code) : isAllowedByte(code))) return i;
    }
    return std::string::npos;
}

bool isAsciiLetter(char character) {
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

bool isAsciiLetterOrDigit(char character) { return isAsciiLetter(character) || isDigit(character); }

std::string keepLettersAndDigits(const std::string& text) { return keepOnly(text, isAsciiLetterOrDigit); }

std::string keepGermanLettersAndDigits(const std::string& text) {
    return keepOnly(text, [](char c) { return isAsciiLetterOrDigit(c) || isGermanLetter(c); });
}

// Expects a zero-terminated text; an empty one matches no mark.
bool hasByteOrderMark(const char* text) {
    if (text == nullptr) return false;
    for (const char* mark : kByteOrderMarks) {
        // Marks hold no zero byte, so the comparison stops at the end of a shorter text.
        if (std::strncmp(text, mark, std::strlen(mark)) == 0) return true;
    }
    return false;
}

}  // namespace kesu::util
