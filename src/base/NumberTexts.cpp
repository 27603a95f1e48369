#include "base/NumberTexts.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace kesu::util {
namespace {

const char* const kBlanks = " \t\r\n";

std::string signPart(const std::string& text) {
    const std::string trimmed = trim(text);
    return !trimmed.empty() && trimmed[0] == '-' ? "-" : "";
}

int32_t saturatingAtoi(const std::string& text) {
    // strtoll saturates at the 64-bit range; the 32-bit clamp follows.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace

std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return std::string();
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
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

std::string padLeft(const std::string& text, unsigned width, char fill) {
    if (text.size() >= width) return text;
    return std::string(width - text.size(), fill) + text;
}

std::string padDigits(const std::string& text, int width) {
    return padLeft(absDigits(text), width < 0 ? 0u : static_cast<unsigned>(width), '0');
}

std::string padNumber(const std::string& text, int width) { return signPart(text) + padDigits(text, width); }

bool allDigits(const std::string& text) {
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

bool isInteger(const std::string& text) {
    const std::string rest = dropSign(text);
    return !rest.empty() && allDigits(rest);
}

int32_t atoiString(const std::string& text) { return saturatingAtoi(text); }
int32_t atolString(const std::string& text) { return saturatingAtoi(text); }

}  // namespace kesu::util
