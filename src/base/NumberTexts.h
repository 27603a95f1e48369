#pragma once
// Number texts: trimming, signs, padding, tests and conversions of integer texts
// and of decimal texts with a decimal comma. Number texts are trimmed of blank,
// tab, CR and LF first; none of these operations validates its input.
#include <cstdint>
#include <string>

namespace kesu::util {

// The text without blanks, tabs, CR and LF at both ends.
std::string trim(const std::string& text);

// Fixed-point text with the given decimals and a decimal comma: 1234.5, 2 -> "1234,50".
std::string formatDecimal(double value, int decimals);

// Trimmed, one leading "+" or "-" removed, trimmed again.
std::string dropSign(const std::string& text);
// dropSign, "0" for an empty result.
std::string absDigits(const std::string& text);
// ",5" -> "0,5", " - 3,5" -> "-3,5", "+2" -> "2", blank -> "".
std::string normalizeSignedNumber(const std::string& text);
// " -0012 " -> "-0012", "" -> "0".
std::string normalizeInteger(const std::string& text);
// Leading zeros removed: "007,50" -> "7,50", "000" -> "0", " -00,5" -> "-0,5".
std::string normalizeDecimal(const std::string& text);

std::string padLeft(const std::string& text, unsigned width, char fill);
std::string padRight(const std::string& text, unsigned width, char fill);
// absDigits padded with zeros: the sign is dropped.
std::string padDigits(const std::string& text, int width);
// The "-" kept in front of the zero-padded digits: "-5", 3 -> "-005".
std::string padNumber(const std::string& text, int width);

// Every character a digit; true for the empty text.
bool allDigits(const std::string& text);
// A sign and one or more digits, blanks allowed around them.
bool isInteger(const std::string& text);
// Not blank; after the sign only digits and at most one ",".
bool isDecimal(const std::string& text);
// isDecimal with "," third from the end.
bool hasTwoDecimals(const std::string& text);

// 0 for a text that is neither decimal nor integer; read in the global locale.
double germanDecimalToDouble(const std::string& text);
// The text as germanDecimalToDouble reads it, "[-]digits[,digits]"; "" for a
// text it reads as 0 for being no number.
std::string germanDecimalNormalForm(const std::string& text);
float germanDecimalToFloat(const std::string& text);
// The integer part, saturating at the 64-bit range; 0 for no number.
int64_t germanNumberToInt64(const std::string& text);

// The C library's atoi, saturating at the 32-bit range.
int32_t atoiString(const std::string& text);
int32_t atolString(const std::string& text);

// The decimal point of the global locale, one character.
std::string decimalPoint();
// The sum of the text's digits; other characters are skipped.
int32_t digitSum(const std::string& text);
// The text's digits, in order.
std::string digitsOnly(const std::string& text);

}  // namespace kesu::util
