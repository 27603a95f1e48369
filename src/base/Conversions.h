#pragma once
// Locale-independent conversions between values and texts. Texts written for
// floating-point values carry a decimal comma; texts read accept comma and point.
// Every strict form throws boost::bad_lexical_cast, every default form returns
// its default instead.
#include <cstdint>
#include <string>

namespace kesu::util {

// The decimal separators, created on first use.
const std::string& dezimalKomma();
const std::string& dezimalPunkt();

// Values to texts, written in the classic locale.
std::string shortToString(int16_t value);
std::string ushortToString(uint16_t value);
std::string intToString(int32_t value);
std::string uintToString(uint32_t value);
std::string longToString(int32_t value);
std::string ulongToString(uint32_t value);
std::string int64ToString(int64_t value);
std::string uint64ToString(uint64_t value);
// Four significant digits, general notation, decimal comma.
std::string floatToString(float value);
// Thirteen significant digits, general notation, decimal comma.
std::string doubleToString(double value);
std::string boolToString(bool value);
// Upper-case hexadecimal digits, padded to the width of an address.
std::string toHexString(const void* pointer);

// Texts to values.
// "true", "yes", "ja", "ok", "1" / "false", "no", "nein", "0", case-insensitive.
bool toBool(const std::string& text);
bool toBool(const std::string& text, bool defaultValue);
// A decimal number with comma or point, blanks and sign allowed around it.
double toDouble(const std::string& text);
double toDouble(const std::string& text, double defaultValue);
float toFloat(const std::string& text);
float toFloat(const std::string& text, float defaultValue);
// An optional "+" or "-" and decimal digits, nothing else, under any global
// locale (lexical_cast alone would accept the locale's digit grouping).
int32_t toInt(const std::string& text);
int32_t toInt(const std::string& text, int32_t defaultValue);
int32_t toLong(const std::string& text);
int32_t toLong(const std::string& text, int32_t defaultValue);
int64_t toInt64(const std::string& text);
int64_t toInt64(const std::string& text, int64_t defaultValue);
// An optional "+" and digits; any "-" is an error.
uint32_t toUnsigned(const std::string& text);
uint32_t toUnsigned(const std::string& text, uint32_t defaultValue);
uint32_t toUnsignedLong(const std::string& text);
uint32_t toUnsignedLong(const std::string& text, uint32_t defaultValue);

// Reads a number with "." as decimal point in the classic locale, whatever the
// global locale; the whole text must be the number.
double doubleFromString(const std::string& text);
float floatFromString(const std::string& text);

}  // namespace kesu::util
