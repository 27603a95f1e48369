#pragma once
// 64-bit sums and products of amounts that stop at the ends of the range
// instead of overflowing: amount texts beyond the range already read as its
// ends, and adding to those must not wrap round.
#include <cstdint>
#include <limits>

namespace checkORLU {

inline int64_t grenze64(bool negativ) {
    return negativ ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

inline int64_t plus64(int64_t a, int64_t b) {
    int64_t summe = 0;
    if (__builtin_add_overflow(a, b, &summe)) return grenze64(b < 0);
    return summe;
}

inline int64_t minus64(int64_t a, int64_t b) {
    int64_t differenz = 0;
    if (__builtin_sub_overflow(a, b, &differenz)) return grenze64(b > 0);
    return differenz;
}

inline int64_t mal64(int64_t a, int64_t b) {
    int64_t produkt = 0;
    if (__builtin_mul_overflow(a, b, &produkt)) return grenze64((a < 0) != (b < 0));
    return produkt;
}

}  // namespace checkORLU
