#pragma once
// The plug-in's version texts, each stored behind a marker that tools find in
// the library file: "\xA7KESUVERSIONFILE=" and "\xA7KESUVERSIONPROD=".
#include <cstddef>

namespace checkORLU {

extern const char DATEI_VERSION_MIT_MARKE[];
extern const char PRODUKT_VERSION_MIT_MARKE[];
constexpr std::size_t VERSIONS_MARKEN_LAENGE = 17;

}  // namespace checkORLU
