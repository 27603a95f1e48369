#include "base/Conversions.h"

#include <locale>
#include <sstream>

namespace kesu::util {
namespace {

template <typename T>
std::string writeClassic(const T& value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.exceptions(std::ios::badbit);
    out << value;
    return out.str();
}

}  // namespace

std::string intToString(int32_t value) { return writeClassic(value); }
std::string longToString(int32_t value) { return writeClassic(value); }
std::string ulongToString(uint32_t value) { return writeClassic(value); }
std::string boolToString(bool value) { return value ? "true" : "false"; }

}  // namespace kesu::util
