#pragma once
// Number texts: trimming, signs, padding and integer tests.
#include <cstdint>
#include <string>

namespace kesu::util {

std::string trim(const std::string& text);
std::string dropSign(const std::string& text);
std::string absDigits(const std::string& text);
std::string padLeft(const std::string& text, unsigned width, char fill);
std::string padDigits(const std::string& text, int width);
std::string padNumber(const std::string& text, int width);
bool allDigits(const std::string& text);
bool isInteger(const std::string& text);
int32_t atoiString(const std::string& text);
int32_t atolString(const std::string& text);

}  // namespace kesu::util
