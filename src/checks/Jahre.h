#pragma once
// The assessment years in which a rule, a transfer block or a source takes
// part, both ends included.
#include <cstdint>
#include <limits>

namespace checkORLU {

struct Jahre {
    int32_t von;
    int32_t bis;
    bool enthaelt(int32_t jahr) const { return von <= jahr && jahr <= bis; }
};

constexpr Jahre ALLE{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
constexpr Jahre ab(int32_t jahr) { return {jahr, ALLE.bis}; }
constexpr Jahre bis(int32_t jahr) { return {ALLE.von, jahr}; }
constexpr Jahre nur(int32_t jahr) { return {jahr, jahr}; }
constexpr Jahre von(int32_t ersterJahr, int32_t letzterJahr) { return {ersterJahr, letzterJahr}; }

}  // namespace checkORLU
