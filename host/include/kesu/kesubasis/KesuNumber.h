#pragma once
// The host's exact decimal number: the value is the first part divided by the
// second, and the second part is always a power of ten (1 for an integer, 100
// for an amount in cents). Arithmetic is exact; an overflow of either part
// raises KesuException.
#include <cstdint>
#include <string>

#include "kesu/kesubasis/KesuSafeInt.h"

namespace kesu::kesubasis {

class KesuNumber {
public:
    enum RUNDUNG {
        KAUFMAENNISCH = 0,  // half away from zero
        ABSCHNEIDEN = 1,    // toward zero
        AUFRUNDEN = 2       // away from zero
    };

    // 0, not yet given a value.
    KesuNumber();
    // Compiled into the plug-in itself, so it stays inline.
    KesuNumber(int32_t n) : erster_(n), zweiter_(1), gueltig_(true), belegt_(true) {}
    // A decimal with a decimal comma ("-12,50", "7", "1.234,5"): an optional
    // sign, points only as thousands separators; blank, tab, CR and LF are
    // trimmed. Anything else raises KesuInvalidFormatException.
    explicit KesuNumber(const std::string& text);
    explicit KesuNumber(const char* text);
    KesuNumber(const KesuNumber& other);
    KesuNumber& operator=(const KesuNumber& other);

    KesuNumber operator+(const KesuNumber& other) const;
    KesuNumber operator+(int32_t n) const;
    KesuNumber operator-(const KesuNumber& other) const;
    KesuNumber operator-(int32_t n) const;
    KesuNumber operator*(const KesuNumber& other) const;
    KesuNumber operator*(int32_t n) const;
    KesuNumber& operator+=(const KesuNumber& other);
    KesuNumber& operator-=(const KesuNumber& other);

    // By value, whatever the scales: "1,50" equals "1,5".
    bool operator<(const KesuNumber& other) const;
    bool operator<(int32_t n) const;
    bool operator>(const KesuNumber& other) const;
    bool operator>(int32_t n) const;
    bool operator==(const KesuNumber& other) const;
    bool operator==(int32_t n) const;
    // Compiled into the plug-in itself, so they stay inline.
    bool operator!=(const KesuNumber& other) const { return !(*this == other); }
    bool operator!=(int32_t n) const { return !(*this == n); }

    // The value rounded to the given number of decimals, with a decimal comma
    // and exactly that many decimals; with mitTausenderPunkt a point between
    // every three digits of the integer part. The text constructor reads the
    // result back into the rounded value.
    std::string toString(int32_t nachkommastellen, bool mitTausenderPunkt, RUNDUNG rundung) const;

    const KesuSafeInt& getErsterTeil() const { return erster_; }
    const KesuSafeInt& getZweiterTeil() const { return zweiter_; }
    // Always true for a number that exists: an invalid text or an overflow
    // raises an exception instead.
    bool isGueltig() const { return gueltig_; }
    // False only for a default-constructed number; true once the number was
    // built from a long or a text or computed by arithmetic.
    bool isBelegt() const { return belegt_; }

private:
    KesuNumber(const KesuSafeInt& erster, const KesuSafeInt& zweiter);
    KesuNumber gekuerzt() const;
    int32_t vergleiche(const KesuNumber& other) const;

    KesuSafeInt erster_;   // the value times the second part
    KesuSafeInt zweiter_;  // 10 to the power of the number of decimals
    bool gueltig_;
    bool belegt_;
};

}  // namespace kesu::kesubasis
