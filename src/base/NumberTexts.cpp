#include "base/NumberTexts.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale>
#include <sstream>
#include <string_view>
#include <vector>

#include "base/Strings.h"

namespace kesu::util {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string signPart(const std::string& text) {
    const std::string trimmed = trim(text);
    return !trimmed.empty() && trimmed[0] == '-' ? "-" : "";
}

// A text of one to nine digits and nothing else, the usual row and form
// address, is read without strtoll: nine digits fit every target type.
bool leseKurzeZiffern(const std::string& text, int32_t& wert) {
    if (text.empty() || text.size() > 9) return false;
    int32_t summe = 0;
    for (const char c : text) {
        if (!isDigit(c)) return false;
        summe = summe * 10 + (c - '0');
    }
    wert = summe;
    return true;
}

template <typename T>
T saturatingAtoi(const std::string& text) {
    if (int32_t kurz = 0; leseKurzeZiffern(text, kurz)) return static_cast<T>(kurz);
    // strtoll saturates at the 64-bit range; the narrower clamp follows.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
    if (value < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
    return static_cast<T>(value);
}

}  // namespace

// One copy at most: every amount of a check run passes here several times.
std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(kBlankSet);
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(kBlankSet) - first + 1);
}

std::string formatDecimal(double value, int decimals) {
    // Sized by a first pass, so any magnitude and precision fits.
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    if (length <= 0) return std::string();
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
    return replaceAll(std::string(buffer.data(), static_cast<size_t>(length)), ".", ",");
}

std::string dropSign(const std::string& text) {
    const std::string trimmed = trim(text);
    if (!trimmed.empty() && (trimmed[0] == '+' || trimmed[0] == '-')) return trim(trimmed.substr(1));
    return trimmed;
}

std::string absDigits(const std::string& text) {
    const std::string digits = dropSign(text);
    return digits.empty() ? "0" : digits;
}

std::string normalizeSignedNumber(const std::string& text) {
    const std::string trimmed = trim(text);
    if (trimmed.empty()) return trimmed;
    const std::string rest = dropSign(trimmed);
    const bool needsZero = rest.empty() || !isDigit(rest[0]);
    return signPart(trimmed) + (needsZero ? "0" : "") + rest;
}

std::string normalizeInteger(const std::string& text) { return signPart(text) + absDigits(text); }

std::string normalizeDecimal(const std::string& text) {
    std::string digits = absDigits(text);
    if (digits[0] == '0') {
        digits.erase(0, digits.find_first_not_of('0'));
        if (digits.empty() || digits[0] == ',') digits.insert(0, "0");
    }
    return signPart(text) + digits;
}

std::string padLeft(const std::string& text, unsigned width, char fill) {
    if (text.size() >= width) return text;
    return std::string(width - text.size(), fill) + text;
}

std::string padRight(const std::string& text, unsigned width, char fill) {
    if (text.size() >= width) return text;
    return text + std::string(width - text.size(), fill);
}

std::string padDigits(const std::string& text, int width) {
    return padLeft(absDigits(text), width < 0 ? 0u : static_cast<unsigned>(width), '0');
}

std::string padNumber(const std::string& text, int width) { return signPart(text) + padDigits(text, width); }

bool allDigits(const std::string& text) {
    for (const char c : text) {
        if (!isDigit(c)) return false;
    }
    return true;
}

bool isInteger(const std::string& text) {
    const std::string rest = dropSign(text);
    return !rest.empty() && allDigits(rest);
}

bool isDecimal(const std::string& text) {
    if (trim(text).empty()) return false;
    const std::string rest = dropSign(text);
    const auto comma = rest.find(',');
    if (comma != std::string::npos && rest.find(',', comma + 1) != std::string::npos) return false;
    return allDigits(removeChar(rest, ','));
}

bool hasTwoDecimals(const std::string& text) {
    const std::string trimmed = trim(text);
    return isDecimal(text) && trimmed.size() >= 3 && trimmed[trimmed.size() - 3] == ',';
}

namespace {

// The value of "[-]digits[,digits]" as a text stream in any locale reads it
// once the comma is that locale's decimal point: correctly rounded, and the
// largest double beyond the range. Without the stream: every amount of a
// check run is read here, and a stream's set-up costs more than the lookup.
double readNormalizedDecimal(const std::string& normalized) {
    const bool negative = !normalized.empty() && normalized[0] == '-';
    const std::size_t start = negative ? 1 : 0;
    const std::size_t comma = normalized.find(',', start);
    const std::string_view text(normalized);
    const std::string_view whole = text.substr(start, comma == std::string::npos ? comma : comma - start);
    const std::string_view fraction = comma == std::string::npos ? std::string_view() : text.substr(comma + 1);
    std::string cForm(whole.empty() ? std::string_view("0") : whole);
    if (!fraction.empty()) cForm.append(".").append(fraction);
    double value = 0.0;
    if (std::from_chars(cForm.data(), cForm.data() + cForm.size(), value).ec == std::errc::result_out_of_range) {
        // Beyond the range when the whole part has a digit other than 0, else too close to 0.
        const bool beyond = whole.find_first_not_of('0') != std::string::npos;
        value = beyond ? std::numeric_limits<double>::max() : 0.0;
    }
    return negative ? -value : value;
}

// "[-]digits[,digits]" as the case holds amounts: already normalized.
bool istSchlichterBetrag(const std::string& text) {
    std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::size_t ersteZiffer = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    if (i == ersteZiffer) return false;
    if (i < text.size() && text[i] == ',') ++i;
    while (i < text.size() && isDigit(text[i])) ++i;
    return i == text.size();
}

}  // namespace

double germanDecimalToDouble(const std::string& text) {
    if (istSchlichterBetrag(text)) return readNormalizedDecimal(text);
    if (!isDecimal(text) && !isInteger(text)) return 0.0;
    return readNormalizedDecimal(normalizeSignedNumber(text));
}

std::string germanDecimalNormalForm(const std::string& text) {
    if (istSchlichterBetrag(text)) return text;
    if (!isDecimal(text) && !isInteger(text)) return std::string();
    return normalizeSignedNumber(text);
}

float germanDecimalToFloat(const std::string& text) {
    const double value = germanDecimalToDouble(text);
    // Narrowing a double beyond the largest float is undefined. Up to half a
    // float step above it (2^128 - 2^103), a value still rounds to the largest
    // float; from there on it becomes infinite.
    constexpr double largest = std::numeric_limits<float>::max();
    constexpr double roundsBeyond = 0x1.ffffffp+127;
    const double magnitude = std::fabs(value);
    if (magnitude >= roundsBeyond) return std::copysign(std::numeric_limits<float>::infinity(), value);
    if (magnitude > largest) return std::copysign(std::numeric_limits<float>::max(), value);
    return static_cast<float>(value);
}

int64_t germanNumberToInt64(const std::string& text) {
    std::string integerPart;
    if (isInteger(text)) {
        integerPart = normalizeInteger(text);
    } else if (isDecimal(text)) {
        integerPart = normalizeInteger(beforeFirst(text, ","));
    } else {
        return 0;
    }
    return static_cast<int64_t>(std::strtoll(integerPart.c_str(), nullptr, 10));
}

int32_t atoiString(const std::string& text) { return saturatingAtoi<int32_t>(text); }
int32_t atolString(const std::string& text) { return saturatingAtoi<int32_t>(text); }

std::string decimalPoint() { return std::string(1, std::use_facet<std::numpunct<char>>(std::locale()).decimal_point()); }

int32_t digitSum(const std::string& text) {
    int32_t sum = 0;
    for (const char c : text) {
        if (isDigit(c)) sum += c - '0';
    }
    return sum;
}

std::string digitsOnly(const std::string& text) {
    std::string digits;
    for (const char c : text) {
        if (isDigit(c)) digits += c;
    }
    return digits;
}

}  // namespace kesu::util
