#pragma once
// General text operations.
#include <string>

namespace kesu::util {

std::string toLower(const std::string& text);
std::string toLower(const char* text);

}  // namespace kesu::util
