/*
 * Computes with exact decimal numbers, each held as a whole number erster_ over a scale zweiter_,
 * so "1,50" is 150 over 100. Texts are split into sign, integer part and decimals and then
 * accumulated digit by digit. Arithmetic first shortens both operands with gekuerzt and brings
 * them to a common scale, the comparison operators share vergleiche, and toString rounds or pads
 * on output. The scale must be a positive power of ten throughout. The steps run on KesuSafeInt,
 * so an overflow throws instead of wrapping.
 */
#include "kesu/kesubasis/KesuNumber.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/NumberTexts.h"
#include "kesu/exception/KesuException.h"

namespace kesu::kesubasis {
namespace {

// 10^18 is the largest power of ten in 64 bits, so at most 18 decimals.
constexpr std::size_t kMaxNachkommastellen = 18;

// A function, not a global: numbers may be built during static initialisation.
KesuSafeInt zehn() { return KesuSafeInt(10); }

// zehnHoch(3) is 1000 and zehnHoch(0) is 1. From 19 on the multiplication overflows and throws,
// which the text constructor relies on to refuse too many decimals.
KesuSafeInt zehnHoch(std::size_t stellen) {
    KesuSafeInt ergebnis(1);
    for (std::size_t i = 0; i < stellen; ++i) ergebnis *= zehn();
    return ergebnis;
}

// The reverse of zehnHoch: 1000 takes three divisions to reach 1 and gives 3, a scale of 1 gives
// 0.
std::size_t anzahlStellen(const KesuSafeInt& zehnerpotenz) {
    std::size_t stellen = 0;
    for (KesuSafeInt rest = zehnerpotenz; rest > KesuSafeInt(1); rest = rest / zehn()) ++stellen;
    return stellen;
}

// Digits with optional thousands points, which must then group exactly three
// digits each ("1.234.567"); the result holds the digits alone.
bool liesGanzzahlteil(const std::string& text, std::string& ziffern) {
    if (text.find('.') == std::string::npos) {
        ziffern = text;
        return util::allDigits(text);
    }
    ziffern.clear();
    std::size_t anfang = 0;
    for (std::size_t gruppe = 0;; ++gruppe) {
        const std::size_t punkt = text.find('.', anfang);
        const std::string teil = text.substr(anfang, punkt == std::string::npos ? std::string::npos : punkt - anfang);
        // Only the first group may be shorter than three digits. "1.23" and "1234.567" are
        // therefore refused; a point is never read as a decimal sign.
        const bool laengeOk = gruppe == 0 ? !teil.empty() && teil.size() <= 3 : teil.size() == 3;
        if (!laengeOk || !util::allDigits(teil)) return false;
        ziffern += teil;
        if (punkt == std::string::npos) return true;
        anfang = punkt + 1;
    }
}

struct Zahlzeichen {
    bool negativ = false;
    std::string ganzzahl;
    std::string nachkomma;
};

// Splits "-1.234,50" into negativ, "1234" and "50". The cut is at the first comma, so a second one
// lands in nachkomma and fails the digit check. A lone sign has no digits and is refused.
bool zerlege(const std::string& text, Zahlzeichen& zahl) {
    std::string rest = util::trim(text);
    if (!rest.empty() && (rest[0] == '-' || rest[0] == '+')) {
        zahl.negativ = rest[0] == '-';
        rest.erase(0, 1);
    }
    const std::size_t komma = rest.find(',');
    if (komma != std::string::npos) {
        zahl.nachkomma = rest.substr(komma + 1);
        rest.erase(komma);
    }
    if (!liesGanzzahlteil(rest, zahl.ganzzahl) || !util::allDigits(zahl.nachkomma)) return false;
    // Digits on one side of the comma suffice (",5", "5,"), as for the other number readers.
    return !zahl.ganzzahl.empty() || !zahl.nachkomma.empty();
}

std::string betragsZiffern(const KesuSafeInt& wert) {
    const int64_t w = wert.getWert();
    // Negated as unsigned, because the smallest 64-bit value has no positive counterpart in
    // int64_t; this way it gives 9223372036854775808.
    const uint64_t betrag = w < 0 ? 0 - static_cast<uint64_t>(w) : static_cast<uint64_t>(w);
    return std::to_string(betrag);
}

std::string mitTausenderPunkten(const std::string& ziffern) {
    std::string ergebnis;
    for (std::size_t i = 0; i < ziffern.size(); ++i) {
        // A point goes wherever the digits still to come are a multiple of three: "1234567" gets
        // one before the 2 and one before the 5.
        if (i > 0 && (ziffern.size() - i) % 3 == 0) ergebnis += '.';
        ergebnis += ziffern[i];
    }
    return ergebnis;
}

// An enum parameter can carry a value outside its names. runde would treat such a value as
// KAUFMAENNISCH, so toString rejects it beforehand.
bool istRundungsart(KesuNumber::RUNDUNG rundung) {
    return rundung == KesuNumber::KAUFMAENNISCH || rundung == KesuNumber::ABSCHNEIDEN ||
           rundung == KesuNumber::AUFRUNDEN;
}

// wert / teiler as an integer, rounded by the given mode.
KesuSafeInt runde(const KesuSafeInt& wert, const KesuSafeInt& teiler, KesuNumber::RUNDUNG rundung) {
    // Division truncates towards 0 and the remainder takes the sign of wert: -25 by 10 gives -2
    // and -5. ABSCHNEIDEN then yields -2, the other two modes -3.
    const KesuSafeInt quotient = wert / teiler;
    const KesuSafeInt rest = wert % teiler;
    if (rest == KesuSafeInt(0) || rundung == KesuNumber::ABSCHNEIDEN) return quotient;
    // Taken from wert, as the quotient may have lost its sign: -7 by 10 has the quotient 0, yet
    // must round to -1.
    const KesuSafeInt richtung(wert < KesuSafeInt(0) ? -1 : 1);
    if (rundung == KesuNumber::AUFRUNDEN) return quotient + richtung;
    const KesuSafeInt restBetrag = rest < KesuSafeInt(0) ? -rest : rest;
    // Half or more goes away from 0. With teiler 10, a remainder of 5 meets 5 >= 5 and rounds on,
    // while 4 fails 4 >= 6 and keeps the quotient.
    return restBetrag >= teiler - restBetrag ? quotient + richtung : quotient;
}

}  // namespace

// The scale starts at 1, not 0, because vergleiche and the sums divide by it. The value is a valid
// 0 that is not yet marked as filled.
KesuNumber::KesuNumber() : erster_(0), zweiter_(1), gueltig_(true), belegt_(false) {}

KesuNumber::KesuNumber(const KesuSafeInt& erster, const KesuSafeInt& zweiter)
    : erster_(erster), zweiter_(zweiter), gueltig_(true), belegt_(true) {}

KesuNumber::KesuNumber(const std::string& text) : KesuNumber() {
    Zahlzeichen zahl;
    // A text that is no number makes an invalid number of value 0; callers
    // compare it like any other.
    if (!zerlege(text, zahl)) {
        gueltig_ = false;
        belegt_ = true;
        return;
    }
    while (zahl.nachkomma.size() > kMaxNachkommastellen && zahl.nachkomma.back() == '0') zahl.nachkomma.pop_back();
    // Decimals beyond the eighteenth that are not trailing zeros are still there at this point.
    // They make the arithmetic below overflow, and the handler turns that into one message with
    // the whole text.
    try {
        // Accumulated with the sign so that the smallest 64-bit value can be read.
        const KesuSafeInt vorzeichen(zahl.negativ ? -1 : 1);
        for (const char c : zahl.ganzzahl + zahl.nachkomma) {
            // For "-1,5" erster_ goes from 0 to -1 and then to -15, with a scale of 10.
            erster_ = erster_ * zehn() + vorzeichen * KesuSafeInt(c - '0');
        }
        zweiter_ = zehnHoch(zahl.nachkomma.size());
    } catch (const exception::KesuException&) {
        throw exception::KesuException("KesuNumber: Zahl nicht darstellbar: \"" + text + "\"");
    }
    belegt_ = true;
}

KesuNumber::KesuNumber(const char* text) : KesuNumber() {
    if (text == nullptr) throw exception::KesuInvalidFormatException("KesuNumber: Text ist null");
    *this = KesuNumber(std::string(text));
}

KesuNumber::KesuNumber(const KesuNumber& other) = default;

KesuNumber& KesuNumber::operator=(const KesuNumber& other) = default;

// Trailing zeros removed, so that sums and products stay as small as possible.
KesuNumber KesuNumber::gekuerzt() const {
    // 1500 over 1000 becomes 15 over 10 and then stops, since 15 does not end in 0. A value of 0
    // shrinks down to scale 1. The result is built afresh, so it is marked valid and filled
    // whatever the source was.
    KesuNumber ergebnis(erster_, zweiter_);
    while (ergebnis.zweiter_ > KesuSafeInt(1) && ergebnis.erster_ % zehn() == KesuSafeInt(0)) {
        ergebnis.erster_ = ergebnis.erster_ / zehn();
        ergebnis.zweiter_ = ergebnis.zweiter_ / zehn();
    }
    return ergebnis;
}

KesuNumber KesuNumber::operator+(const KesuNumber& other) const {
    const KesuNumber a = gekuerzt();
    const KesuNumber b = other.gekuerzt();
    // Both scales are powers of ten, so the larger is a multiple of the smaller and the divisions
    // below are exact. 1,5 + 0,25 becomes 150 + 25 over 100, that is 1,75.
    const KesuSafeInt zweiter = a.zweiter_ > b.zweiter_ ? a.zweiter_ : b.zweiter_;
    const KesuSafeInt erster = a.erster_ * (zweiter / a.zweiter_) + b.erster_ * (zweiter / b.zweiter_);
    return KesuNumber(erster, zweiter).gekuerzt();
}

KesuNumber KesuNumber::operator+(int32_t n) const { return *this + KesuNumber(n); }

KesuNumber KesuNumber::operator-(const KesuNumber& other) const {
    return *this + KesuNumber(-other.erster_, other.zweiter_);
}

KesuNumber KesuNumber::operator-(int32_t n) const { return *this - KesuNumber(n); }

KesuNumber KesuNumber::operator*(const KesuNumber& other) const {
    const KesuNumber a = gekuerzt();
    const KesuNumber b = other.gekuerzt();
    // 1,5 * 0,2 is 15 * 2 over 10 * 10, shortened from 30 over 100 to 3 over 10. A product of
    // scales beyond 64 bits throws even if the value itself is small.
    return KesuNumber(a.erster_ * b.erster_, a.zweiter_ * b.zweiter_).gekuerzt();
}

KesuNumber KesuNumber::operator*(int32_t n) const { return *this * KesuNumber(n); }

KesuNumber& KesuNumber::operator+=(const KesuNumber& other) { return *this = *this + other; }

KesuNumber& KesuNumber::operator-=(const KesuNumber& other) { return *this = *this - other; }

// Integer parts first, then the remainders on the common scale; a remainder is
// smaller than its own scale, so bringing it to the larger one cannot overflow.
int32_t KesuNumber::vergleiche(const KesuNumber& other) const {
    const KesuSafeInt ganzA = erster_ / zweiter_;
    const KesuSafeInt ganzB = other.erster_ / other.zweiter_;
    // Remainders matter only for equal integer parts. "1,50" and "1,5" then compare 50 * 1 with 5
    // * 10 and are equal; -1,5 and -1,25 compare -50 with -25, so the first is smaller.
    if (ganzA != ganzB) return ganzA < ganzB ? -1 : 1;
    const KesuSafeInt zweiter = zweiter_ > other.zweiter_ ? zweiter_ : other.zweiter_;
    const KesuSafeInt restA = (erster_ % zweiter_) * (zweiter / zweiter_);
    const KesuSafeInt restB = (other.erster_ % other.zweiter_) * (zweiter / other.zweiter_);
    if (restA == restB) return 0;
    return restA < restB ? -1 : 1;
}

bool KesuNumber::operator<(const KesuNumber& other) const { return vergleiche(other) < 0; }

bool KesuNumber::operator<(int32_t n) const { return vergleiche(KesuNumber(n)) < 0; }

bool KesuNumber::operator>(const KesuNumber& other) const { return vergleiche(other) > 0; }

bool KesuNumber::operator>(int32_t n) const { return vergleiche(KesuNumber(n)) > 0; }

bool KesuNumber::operator==(const KesuNumber& other) const { return vergleiche(other) == 0; }

bool KesuNumber::operator==(int32_t n) const { return vergleiche(KesuNumber(n)) == 0; }

// With two decimals and points, 12345 over 10 becomes "1.234,50": one decimal comes from the
// scale, the other is an appended zero.
std::string KesuNumber::toString(int32_t nachkommastellen, bool mitTausenderPunkt, RUNDUNG rundung) const {
    if (nachkommastellen < 0) {
        throw exception::KesuException("KesuNumber: negative Zahl von Nachkommastellen " +
                                       std::to_string(nachkommastellen));
    }
    if (!istRundungsart(rundung)) {
        throw exception::KesuException("KesuNumber: unbekannte Rundungsart " + std::to_string(rundung));
    }
    const std::size_t gewuenscht = static_cast<std::size_t>(nachkommastellen);
    const std::size_t vorhanden = anzahlStellen(zweiter_);
    // With fewer decimals than the scale the value is rounded; with more, zeros are appended.
    const std::size_t stellen = gewuenscht < vorhanden ? gewuenscht : vorhanden;
    // 2345 over 1000 at two decimals is divided by 10, and KAUFMAENNISCH makes 235 of it, printed
    // as "2,35".
    const KesuSafeInt wert =
        gewuenscht < vorhanden ? runde(erster_, zehnHoch(vorhanden - gewuenscht), rundung) : erster_;

    std::string ziffern = betragsZiffern(wert);
    // Guarantees at least one digit before the comma: 5 with two decimals is padded to "005" and
    // prints as "0,05".
    if (ziffern.size() <= stellen) ziffern.insert(0, stellen + 1 - ziffern.size(), '0');
    const std::string ganzzahl = ziffern.substr(0, ziffern.size() - stellen);
    const std::string nachkomma = ziffern.substr(ziffern.size() - stellen) + std::string(gewuenscht - stellen, '0');

    // The sign comes from the rounded value, so -0,004 at two decimals prints as "0,00" without a
    // minus.
    std::string text = wert < KesuSafeInt(0) ? "-" : "";
    text += mitTausenderPunkt ? mitTausenderPunkten(ganzzahl) : ganzzahl;
    if (gewuenscht > 0) text += "," + nachkomma;
    return text;
}

}  // namespace kesu::kesubasis
