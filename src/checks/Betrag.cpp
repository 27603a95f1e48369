/*
 * Reads decimal texts into a whole part and 10^-18ths, then adds, negates and compares them
 * without rounding, carrying a double through the same steps. Subtraction is negation followed by
 * addition, and the tolerance test takes the magnitude before it compares. Once an overflow clears
 * exakt_, later sums keep it cleared and comparisons fall back to the doubles.
 */
#include "checks/Betrag.h"

#include <cmath>
#include <limits>

#include "base/NumberTexts.h"

namespace checkORLU {
namespace {

constexpr int kStellen = 18;

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Betrag Betrag::ausText(const std::string& text) {
    // The double read from the normal form is the text's: one look at the text serves both.
    const std::string normal = kesu::util::germanDecimalNormalForm(text);
    const double naeherung = normal.empty() ? 0.0 : kesu::util::germanDecimalToDouble(normal);
    const bool negativ = !normal.empty() && normal[0] == '-';
    std::size_t i = negativ ? 1 : 0;
    // The whole part's magnitude, refused beyond the signed range.
    uint64_t ganz = 0;
    for (; i < normal.size() && istZiffer(normal[i]); ++i) {
        const auto ziffer = static_cast<uint64_t>(normal[i] - '0');
        // Tested before multiplying, so ganz never wraps: after 922337203685477580 a digit 7 still
        // fits and an 8 is refused.
        if (ganz > (static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) - ziffer) / 10) {
            return Betrag(0, 0, naeherung, false);
        }
        ganz = ganz * 10 + ziffer;
    }
    uint64_t bruch = 0;
    int stellen = 0;
    if (i < normal.size()) ++i;  // the comma
    for (; i < normal.size() && stellen < kStellen; ++i, ++stellen) {
        bruch = bruch * 10 + static_cast<uint64_t>(normal[i] - '0');
    }
    // Scales to 18 places: "1,5" has read 5 with one place, which becomes 5 * 10^17.
    for (; stellen < kStellen; ++stellen) bruch *= 10;
    const Betrag betrag(static_cast<int64_t>(ganz), bruch, naeherung, true);
    if (!negativ) return betrag;
    Betrag gegenteil = -betrag;
    // naeherung already has the sign of the text, and the negation has just flipped it.
    gegenteil.naeherung_ = naeherung;
    return gegenteil;
}

Betrag Betrag::operator+(const Betrag& b) const {
    Betrag summe(0, bruch_ + b.bruch_, naeherung_ + b.naeherung_, exakt_ && b.exakt_);
    // Both fractions are below 10^18, so their sum fits 64 bits and carries at most 1: -0,25 + 0,5
    // adds -1 and 0 with 1,25 and gives 0 with 0,25.
    const int64_t uebertrag = summe.bruch_ >= kEinheit ? 1 : 0;
    summe.bruch_ -= static_cast<uint64_t>(uebertrag) * kEinheit;
    if (__builtin_add_overflow(ganz_, b.ganz_, &summe.ganz_) ||
        __builtin_add_overflow(summe.ganz_, uebertrag, &summe.ganz_)) {
        summe.exakt_ = false;
    }
    return summe;
}

Betrag Betrag::operator-() const {
    Betrag gegenteil(0, 0, -naeherung_, exakt_);
    if (bruch_ == 0) {
        // Overflows only for the lowest int64_t, which has no positive counterpart.
        if (__builtin_sub_overflow(int64_t{0}, ganz_, &gegenteil.ganz_)) gegenteil.exakt_ = false;
    } else {
        // -(g + f) = (-g - 1) + (1 - f); -g - 1 is ~g and cannot overflow.
        gegenteil.ganz_ = ~ganz_;
        gegenteil.bruch_ = kEinheit - bruch_;
    }
    return gegenteil;
}

Betrag Betrag::operator-(const Betrag& b) const {
    Betrag differenz = *this + -b;
    // a - b as the doubles compute it; the same bits as a + (-b).
    differenz.naeherung_ = naeherung_ - b.naeherung_;
    return differenz;
}

bool Betrag::operator<(const Betrag& b) const {
    if (!exakt_ || !b.exakt_) return naeherung_ < b.naeherung_;
    // Fractions count upwards for negatives too: -0,5 (-1 + 0,5) is below -0,25 (-1 + 0,75).
    return ganz_ != b.ganz_ ? ganz_ < b.ganz_ : bruch_ < b.bruch_;
}

bool Betrag::betragKleinerAls(const Betrag& grenze) const {
    // ganz_ alone tells the sign, as -0,0005 is held as -1 + 0,9995.
    const Betrag abstand = ganz_ < 0 ? -*this : *this;
    if (!abstand.exakt_ || !grenze.exakt_) return std::fabs(naeherung_) < grenze.naeherung_;
    return abstand < grenze;
}

}  // namespace checkORLU
