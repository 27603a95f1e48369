#include "fieldinfo/JahrIndex.h"

#include <stdexcept>

namespace checkORLU {
namespace {

// Same order as the years of the generated Kennzahl data.
const char* const kUnterstuetzteJahre[] = {"2008", "2009", "2010"};

}  // namespace

int32_t getJahrIndex(const std::string& jahr) {
    int32_t index = 0;
    for (const char* unterstuetzt : kUnterstuetzteJahre) {
        if (jahr == unterstuetzt) return index;
        ++index;
    }
    throw std::logic_error("Jahr: " + jahr + " wird nicht unterst\xFC" "tzt!");
}

}  // namespace checkORLU
