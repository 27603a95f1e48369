/*
 * Implements construction, assignment and swapping of a field's metadata, plus the numeric reading
 * of its maximum length. Both constructors end in the one that takes the leading-zero flag as a
 * bool, and assignment is built on the copy constructor and swap.
 */
#include "fieldinfo/Kennzahl.h"

#include <utility>

#include "base/NumberTexts.h"

namespace checkORLU {

using kesu::kesuplugin::Veranlagungszeitraum;

// The form instance comes before the line index in the parameters. Both are integers that convert
// into each other silently, so a call with the two exchanged would still compile.
Kennzahl::Kennzahl(const Veranlagungszeitraum& veranlagungszeitraum, const std::string& feldName,
                   uint32_t lfdNrVordruck, int32_t zeilenindex, const std::string& sachbereich,
                   const std::string& untersachbereich, const std::string& kennzahl, const FormatReferenz& format,
                   bool hatFuehrende0, const std::string& sonderDruck, const std::string& maxLaenge,
                   const std::string& eingefKZ, const std::string& maxMZI)
    : veranlagungszeitraum(veranlagungszeitraum),
      feldName(feldName),
      zeilenindex(zeilenindex),
      lfdNrVordruck(lfdNrVordruck),
      sachbereich(sachbereich),
      untersachbereich(untersachbereich),
      kennzahl(kennzahl),
      format(format),
      hatFuehrende0(hatFuehrende0),
      sonderDruck(sonderDruck),
      maxLaenge(maxLaenge),
      eingefKZ(eingefKZ),
      maxMZI(maxMZI) {}

// The comparison is exact, so "TRUE" or "1" gives false. Pass the flag as a std::string: a bare
// string literal converts to bool first and would select the other overload.
Kennzahl::Kennzahl(const Veranlagungszeitraum& veranlagungszeitraum, const std::string& feldName,
                   uint32_t lfdNrVordruck, int32_t zeilenindex, const std::string& sachbereich,
                   const std::string& untersachbereich, const std::string& kennzahl, const FormatReferenz& format,
                   const std::string& hatFuehrende0, const std::string& sonderDruck, const std::string& maxLaenge,
                   const std::string& eingefKZ, const std::string& maxMZI)
    : Kennzahl(veranlagungszeitraum, feldName, lfdNrVordruck, zeilenindex, sachbereich, untersachbereich, kennzahl,
               format, hatFuehrende0 == "true", sonderDruck, maxLaenge, eingefKZ, maxMZI) {}

Kennzahl& Kennzahl::operator=(const Kennzahl& other) {
    // The copy is made before anything changes, so if it throws, this object keeps its old values.
    // Assigning an object to itself works for the same reason.
    Kennzahl kopie(other);
    swap(kopie);
    return *this;
}

void Kennzahl::swap(Kennzahl& other) {
    using std::swap;
    // Each member has to appear in this list. Assignment relies on it, so a new member left out
    // would silently keep its old value.
    swap(veranlagungszeitraum, other.veranlagungszeitraum);
    swap(feldName, other.feldName);
    swap(zeilenindex, other.zeilenindex);
    swap(lfdNrVordruck, other.lfdNrVordruck);
    swap(sachbereich, other.sachbereich);
    swap(untersachbereich, other.untersachbereich);
    swap(kennzahl, other.kennzahl);
    swap(format, other.format);
    swap(hatFuehrende0, other.hatFuehrende0);
    swap(sonderDruck, other.sonderDruck);
    swap(maxLaenge, other.maxLaenge);
    swap(eingefKZ, other.eingefKZ);
    swap(maxMZI, other.maxMZI);
}

int32_t Kennzahl::getMaxLaengeZahl() const {
    if (maxLaenge.empty()) return 0;
    return kesu::util::atoiString(maxLaenge);
}

}  // namespace checkORLU
