/*
 * Wraps a 64-bit integer whose arithmetic throws a KesuException instead of overflowing. Addition,
 * subtraction and multiplication use the compiler's overflow builtins, while division and
 * remainder check their operands beforehand. The compound operators and the unary minus are built
 * on these, so they carry the same checks.
 */
#include "kesu/kesubasis/KesuSafeInt.h"

#include <limits>
#include <string>

#include "kesu/exception/KesuException.h"

namespace kesu::kesubasis {
namespace {

[[noreturn]] void ueberlauf(const char* operation, int64_t a, int64_t b) {
    throw exception::KesuException(std::string("KesuSafeInt: Ueberlauf bei ") + operation + " von " +
                                   std::to_string(a) + " und " + std::to_string(b));
}

// Two divisors are refused: 0, and -1 under the smallest value, whose quotient 9223372036854775808
// does not fit into int64_t. Both would be undefined in the plain division.
void pruefeDivisor(int64_t a, int64_t b, const char* operation) {
    if (b == 0) throw exception::KesuException(std::string("KesuSafeInt: ") + operation + " durch 0");
    if (a == std::numeric_limits<int64_t>::min() && b == -1) ueberlauf(operation, a, b);
}

}  // namespace

KesuSafeInt::~KesuSafeInt() = default;

KesuSafeInt& KesuSafeInt::operator=(int64_t wert) {
    wert_ = wert;
    return *this;
}

KesuSafeInt KesuSafeInt::operator+(const KesuSafeInt& other) const {
    int64_t ergebnis = 0;
    // The builtin reports true if the exact sum does not fit; ueberlauf never returns, so ergebnis
    // is used only when it is exact.
    if (__builtin_add_overflow(wert_, other.wert_, &ergebnis)) ueberlauf("Addition", wert_, other.wert_);
    return KesuSafeInt(ergebnis);
}

KesuSafeInt KesuSafeInt::operator-(const KesuSafeInt& other) const {
    int64_t ergebnis = 0;
    if (__builtin_sub_overflow(wert_, other.wert_, &ergebnis)) ueberlauf("Subtraktion", wert_, other.wert_);
    return KesuSafeInt(ergebnis);
}

KesuSafeInt KesuSafeInt::operator*(const KesuSafeInt& other) const {
    int64_t ergebnis = 0;
    if (__builtin_mul_overflow(wert_, other.wert_, &ergebnis)) ueberlauf("Multiplikation", wert_, other.wert_);
    return KesuSafeInt(ergebnis);
}

KesuSafeInt KesuSafeInt::operator/(const KesuSafeInt& other) const {
    pruefeDivisor(wert_, other.wert_, "Division");
    return KesuSafeInt(wert_ / other.wert_);
}

KesuSafeInt KesuSafeInt::operator%(const KesuSafeInt& other) const {
    // The remainder by -1 is 0, also for the one dividend whose quotient overflows.
    if (other.wert_ == -1) return KesuSafeInt(0);
    pruefeDivisor(wert_, other.wert_, "Restbildung");
    return KesuSafeInt(wert_ % other.wert_);
}

// Written as a subtraction from 0 so that negating the smallest value throws.
KesuSafeInt KesuSafeInt::operator-() const { return KesuSafeInt(0) - *this; }

// The sum is complete before the assignment, so a throwing overflow leaves this number unchanged;
// the same holds for the two operators below.
KesuSafeInt& KesuSafeInt::operator+=(const KesuSafeInt& other) { return *this = *this + other; }

KesuSafeInt& KesuSafeInt::operator-=(const KesuSafeInt& other) { return *this = *this - other; }

KesuSafeInt& KesuSafeInt::operator*=(const KesuSafeInt& other) { return *this = *this * other; }

}  // namespace kesu::kesubasis
