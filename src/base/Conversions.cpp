/*
 * Turns numbers and truth values into texts and back without letting the global locale change the
 * result. Writing uses fixed notation rules and puts in the decimal comma at the end. Reading
 * first checks or normalises the text, then leaves the parsing to lexical_cast or to a stream in
 * the classic locale. The strict readers signal every refused text with the same exception, and
 * the forms with a default wrap them and catch it, so both accept exactly the same texts.
 */
#include "base/Conversions.h"

#include <charconv>
#include <cstdint>
#include <iomanip>
#include <locale>
#include <sstream>
#include <typeinfo>

#include <boost/lexical_cast.hpp>

#include "base/NumberTexts.h"
#include "base/Strings.h"

namespace kesu::util {
namespace {

std::ostringstream classicStream() {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    // Makes a broken stream throw instead of silently returning a shortened text.
    out.exceptions(std::ios::badbit);
    return out;
}

// Integers in decimal without grouping, as the classic locale writes them.
// Without a text stream: rows and form instances become texts on every field
// access of the rules, and a stream's set-up costs more than the lookup.
template <typename T>
std::string writeClassic(T value) {
    // The longest 64-bit values need 20 characters, sign included, so to_chars cannot run out of
    // room. It writes no terminating zero, hence the end pointer below.
    char text[24];
    const std::to_chars_result ende = std::to_chars(text, text + sizeof text, value);
    return std::string(text, ende.ptr);
}

// General notation switches to an exponent when the number has more integer digits than the
// precision: 123456 with precision 4 becomes "1,235e+05", while 1234567.5 with precision 13
// becomes "1234567,5".
std::string writeGeneral(double value, int precision) {
    std::ostringstream out = classicStream();
    out << std::setprecision(precision) << value;
    return replaceAll(out.str(), dezimalPunkt(), dezimalKomma());
}

template <typename T>
T readClassic(const std::string& text) {
    const char first = text.empty() ? '\0' : text[0];
    // The stream would skip leading blanks by itself, so the first character is checked
    // beforehand. This also refuses an empty text and one that starts with the decimal point.
    if (!((first >= '0' && first <= '9') || first == '+' || first == '-')) throw boost::bad_lexical_cast();
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    in.exceptions(std::ios::badbit);
    T value{};
    in >> value;
    // A number out of range sets the fail state, and the look at the next character catches
    // leftovers: "1.5x" reads 1.5 but is refused for the "x".
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) throw boost::bad_lexical_cast();
    return value;
}

// The global locale decides whether lexical_cast reads "." as the decimal point.
template <typename T>
T decimalFromText(const std::string& text) {
    // Both separators end up as a point, so "1,5" and "1.5" give the same value.
    const std::string number = replaceAll(normalizeSignedNumber(text), dezimalKomma(), dezimalPunkt());
    if (std::locale() == std::locale::classic()) return boost::lexical_cast<T>(number);
    return readClassic<T>(number);
}

// lexical_cast honours the global locale's digit grouping ("1.000" is 1000 in
// German), so only a sign and decimal digits reach it.
template <typename T>
T integerFromText(const std::string& text, bool minusAllowed) {
    // When minus is not allowed, "-5" counts as having no sign, and its "-" then fails the digit
    // test. A lone "+" leaves no digits and is refused too.
    const bool hasSign = !text.empty() && (text[0] == '+' || (minusAllowed && text[0] == '-'));
    const std::string digits = hasSign ? text.substr(1) : text;
    if (digits.empty() || !allDigits(digits)) throw boost::bad_lexical_cast();
    // The original text with its sign is converted, so the sign takes part in the range check:
    // "-2147483648" fits int32_t, "2147483648" throws.
    return boost::lexical_cast<T>(text);
}

// The conversion is passed as a callable so that it runs inside the try block.
// boost::bad_lexical_cast derives from std::bad_cast; exceptions of other kinds still reach the
// caller.
template <typename T, typename Strict>
T orDefault(Strict strict, T defaultValue) {
    try {
        return strict();
    } catch (const std::bad_cast&) {
        return defaultValue;
    }
}

}  // namespace

const std::string& dezimalKomma() {
    // A local static exists from the first call on, so conversions also work while other static
    // objects are being initialised.
    static const std::string komma(",");
    return komma;
}

const std::string& dezimalPunkt() {
    static const std::string punkt(".");
    return punkt;
}

std::string shortToString(int16_t value) { return writeClassic(value); }
std::string ushortToString(uint16_t value) { return writeClassic(value); }
std::string intToString(int32_t value) { return writeClassic(value); }
std::string uintToString(uint32_t value) { return writeClassic(value); }
// The long forms handle 32 bits on every platform, whatever the size of the built-in long.
std::string longToString(int32_t value) { return writeClassic(value); }
std::string ulongToString(uint32_t value) { return writeClassic(value); }
std::string int64ToString(int64_t value) { return writeClassic(value); }
std::string uint64ToString(uint64_t value) { return writeClassic(value); }
std::string floatToString(float value) { return writeGeneral(value, 4); }
std::string doubleToString(double value) { return writeGeneral(value, 13); }
std::string boolToString(bool value) { return value ? "true" : "false"; }

std::string toHexString(const void* pointer) {
    std::ostringstream out = classicStream();
    // The width applies only to the next output, so it has to stand directly before the value.
    // With 8-byte pointers, address 0xABC becomes "0000000000000ABC".
    out << std::hex << std::uppercase << std::setfill('0') << std::setw(2 * sizeof(pointer))
        << reinterpret_cast<std::uintptr_t>(pointer);
    return out.str();
}

// The whole lowered text must equal one of the words, so "2" or an empty text throws rather than
// counting as false.
bool toBool(const std::string& text) {
    const std::string lower = toLower(text);
    for (const char* yes : {"true", "yes", "ja", "ok", "1"}) {
        if (lower == yes) return true;
    }
    for (const char* no : {"false", "no", "nein", "0"}) {
        if (lower == no) return false;
    }
    throw boost::bad_lexical_cast();
}

bool toBool(const std::string& text, bool defaultValue) {
    // The call with one argument picks the strict overload; passing the default along would
    // recurse without end.
    return orDefault([&] { return toBool(text); }, defaultValue);
}

double toDouble(const std::string& text) { return decimalFromText<double>(text); }
double toDouble(const std::string& text, double defaultValue) {
    return orDefault([&] { return toDouble(text); }, defaultValue);
}

float toFloat(const std::string& text) { return decimalFromText<float>(text); }
float toFloat(const std::string& text, float defaultValue) {
    return orDefault([&] { return toFloat(text); }, defaultValue);
}

int32_t toInt(const std::string& text) { return integerFromText<int32_t>(text, true); }
int32_t toInt(const std::string& text, int32_t defaultValue) {
    return orDefault([&] { return toInt(text); }, defaultValue);
}

int32_t toLong(const std::string& text) { return toInt(text); }
int32_t toLong(const std::string& text, int32_t defaultValue) { return toInt(text, defaultValue); }

int64_t toInt64(const std::string& text) { return integerFromText<int64_t>(text, true); }
int64_t toInt64(const std::string& text, int64_t defaultValue) {
    return orDefault([&] { return toInt64(text); }, defaultValue);
}

// Any "-" is refused: lexical_cast would wrap a negative text around.
uint32_t toUnsigned(const std::string& text) { return integerFromText<uint32_t>(text, false); }
uint32_t toUnsigned(const std::string& text, uint32_t defaultValue) {
    return orDefault([&] { return toUnsigned(text); }, defaultValue);
}

uint32_t toUnsignedLong(const std::string& text) { return toUnsigned(text); }
uint32_t toUnsignedLong(const std::string& text, uint32_t defaultValue) {
    return orDefault([&] { return toUnsignedLong(text); }, defaultValue);
}

double doubleFromString(const std::string& text) { return readClassic<double>(text); }
float floatFromString(const std::string& text) { return readClassic<float>(text); }

}  // namespace kesu::util
