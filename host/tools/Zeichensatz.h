#pragma once
// ISO-8859-15 (the case's texts) to and from UTF-8 (files and terminal).
#include <stdexcept>
#include <string>

namespace orluhost {

std::string latin9ToUtf8(const std::string& text);

// Throws std::invalid_argument for malformed UTF-8 or a character outside ISO-8859-15.
std::string utf8ToLatin9(const std::string& text);

}  // namespace orluhost
