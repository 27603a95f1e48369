#include "base/Strings.h"

#include <cctype>

namespace kesu::util {

std::string toLower(const std::string& text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

std::string toLower(const char* text) { return text ? toLower(std::string(text)) : std::string(); }

}  // namespace kesu::util
