/*
 * Builds the key list by handing the text to the parser, and lists the identifiers of the parsed
 * keys.
 */
#include "hostapi/FeldSchluesselListe.h"

namespace kesu::kesubasis {

// A format exception from the parser leaves the constructor, so no half-filled list comes into
// being.
FeldSchluesselListe::FeldSchluesselListe(const std::string& text) { parseFeldSchluesselListe(text); }

FeldSchluesselListe::FeldSchluesselListe(const char* text) { parseFeldSchluesselListe(text); }

std::vector<std::string> FeldSchluesselListe::getFeldkennungen() const {
    std::vector<std::string> result;
    // Copies in list order and keeps duplicates; an empty list gives an empty result.
    for (const auto& schluessel : schluessel_) result.push_back(schluessel.getFeldkennung());
    return result;
}

}  // namespace kesu::kesubasis
