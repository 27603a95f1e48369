#pragma once
// Locale-independent conversions between values and texts.
#include <cstdint>
#include <string>

namespace kesu::util {

std::string intToString(int32_t value);
std::string longToString(int32_t value);
std::string ulongToString(uint32_t value);
std::string boolToString(bool value);

}  // namespace kesu::util
