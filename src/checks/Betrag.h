#pragma once
// An amount as the decimal its text says, for comparisons within a tolerance:
// in doubles 10,001 - 10 falls a hair below 0,001 and 0,000999 against 0 can
// land on either side once summed, so sums and differences are kept exact in
// whole units and 10^-18ths. Beside it runs the double that the same reads
// and sums give; a value whose whole part leaves the 64-bit range is no
// longer exact and compares by that double, as before.
#include <cstdint>
#include <string>

namespace checkORLU {

class Betrag {
public:
    // 0.
    constexpr Betrag() = default;
    // A whole amount.
    constexpr explicit Betrag(int32_t ganz) : ganz_(ganz), naeherung_(ganz) {}
    // anzahl thousandths (not negative), exactly; its double is the one the
    // literal of the same decimal gives.
    static constexpr Betrag tausendstel(int64_t anzahl) {
        return Betrag(anzahl / 1000, static_cast<uint64_t>(anzahl % 1000) * (kEinheit / 1000),
                      static_cast<double>(anzahl) / 1000.0, true);
    }
    // The text read as germanDecimalToDouble reads it (0 for no number);
    // decimals beyond the eighteenth are cut.
    static Betrag ausText(const std::string& text);

    Betrag operator+(const Betrag& b) const;
    Betrag operator-(const Betrag& b) const;
    Betrag operator-() const;
    // Exact when both are, else by their doubles.
    bool operator<(const Betrag& b) const;

    // The double the same reads and sums give.
    double naeherung() const { return naeherung_; }
    bool exakt() const { return exakt_; }
    // |this| < grenze: exactly when both are exact, else by the doubles.
    bool betragKleinerAls(const Betrag& grenze) const;

private:
    static constexpr uint64_t kEinheit = 1000000000000000000ull;  // 10^18

    constexpr Betrag(int64_t ganz, uint64_t bruch, double naeherung, bool exakt)
        : ganz_(ganz), bruch_(bruch), naeherung_(naeherung), exakt_(exakt) {}

    // The value is ganz_ + bruch_ / 10^18 with 0 <= bruch_ < 10^18, also when
    // negative (-0,25 is -1 + 0,75), so sums carry like whole numbers.
    int64_t ganz_ = 0;
    uint64_t bruch_ = 0;
    double naeherung_ = 0.0;
    bool exakt_ = true;
};

}  // namespace checkORLU
