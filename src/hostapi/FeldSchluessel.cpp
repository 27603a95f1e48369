/*
 * Builds field keys and compares them by all four parts, with the qualifiers -1 and 0 counted as
 * equal.
 */
#include "hostapi/FeldSchluessel.h"

namespace kesu::kesubasis {
namespace {
// The host treats the qualifier -1 as "none", the same as 0.
int32_t normalisiert(int32_t qualifier) { return qualifier == -1 ? 0 : qualifier; }
}  // namespace

FeldSchluessel::FeldSchluessel(const std::string& feldkennung, int32_t lfdNr, int32_t zeile)
    : feldkennung_(feldkennung), zeile_(zeile), lfdNr_(lfdNr) {}

// The text must not be null, since a std::string is built from it.
FeldSchluessel::FeldSchluessel(const char* feldkennung, int32_t lfdNr, int32_t zeile)
    : FeldSchluessel(std::string(feldkennung), lfdNr, zeile) {}

bool FeldSchluessel::operator==(const FeldSchluessel& other) const {
    // The cheap number comparisons come before the text. Qualifiers -1 and 0 match, while -1 and 2
    // do not.
    return lfdNr_ == other.lfdNr_ && zeile_ == other.zeile_ && feldkennung_ == other.feldkennung_ &&
           normalisiert(qualifier_) == normalisiert(other.qualifier_);
}

// Goes through the virtual operator==, so a derived class that overrides that one changes both
// answers.
bool FeldSchluessel::operator!=(const FeldSchluessel& other) const { return !(*this == other); }

}  // namespace kesu::kesubasis
