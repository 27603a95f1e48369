#pragma once
// The host's signed 64-bit integer with checked arithmetic: an overflow raises
// KesuException instead of wrapping around.
#include <cstdint>

namespace kesu::kesubasis {

class KesuSafeInt {
public:
    KesuSafeInt() = default;
    explicit KesuSafeInt(int64_t wert) : wert_(wert) {}
    KesuSafeInt(const KesuSafeInt&) = default;
    KesuSafeInt& operator=(const KesuSafeInt&) = default;
    KesuSafeInt& operator=(int64_t wert);
    virtual ~KesuSafeInt();

    int64_t getWert() const { return wert_; }

    KesuSafeInt operator+(const KesuSafeInt& other) const;
    KesuSafeInt operator-(const KesuSafeInt& other) const;
    KesuSafeInt operator*(const KesuSafeInt& other) const;
    // Truncates toward zero; the remainder takes the sign of the dividend.
    // A zero divisor is an error.
    KesuSafeInt operator/(const KesuSafeInt& other) const;
    KesuSafeInt operator%(const KesuSafeInt& other) const;
    KesuSafeInt operator-() const;

    KesuSafeInt& operator+=(const KesuSafeInt& other);
    KesuSafeInt& operator-=(const KesuSafeInt& other);
    KesuSafeInt& operator*=(const KesuSafeInt& other);

    bool operator==(const KesuSafeInt& other) const { return wert_ == other.wert_; }
    bool operator!=(const KesuSafeInt& other) const { return wert_ != other.wert_; }
    bool operator<(const KesuSafeInt& other) const { return wert_ < other.wert_; }
    bool operator>(const KesuSafeInt& other) const { return wert_ > other.wert_; }
    bool operator<=(const KesuSafeInt& other) const { return wert_ <= other.wert_; }
    bool operator>=(const KesuSafeInt& other) const { return wert_ >= other.wert_; }

private:
    int64_t wert_ = 0;
};

}  // namespace kesu::kesubasis
