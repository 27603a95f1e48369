#pragma once
// The character set that field texts may use, and byte-level character tests.
#include <string>

namespace kesu::util {

// 0x20..0x7E and 0xA1..0xFF except 0xA9, 0xAD, 0xB6, 0xB7; false above 255.
bool isAllowedCharacter(unsigned code);
// Index of the first byte outside the allowed set (with tab, LF and CR when
// withLineBreaks); std::string::npos when every byte is allowed.
std::string::size_type findFirstNotAllowed(const std::string& text, bool withLineBreaks);

bool isAsciiLetter(char character);
bool isAsciiLetterOrDigit(char character);
std::string keepLettersAndDigits(const std::string& text);
// Also keeps the German umlauts and sharp s.
std::string keepGermanLettersAndDigits(const std::string& text);
// The text begins with a byte-order mark; false for a null text.
bool hasByteOrderMark(const char* text);

}  // namespace kesu::util
