#pragma once
// The key lists of the rule helpers: field-key texts in the order they are
// asked, built by the caller for one call (not the host's FeldSchluesselListe).
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace checkORLU {

using SchluesselListe = std::vector<std::string>;
// Field key to a number of rows n: the key is asked in the rows "01" to n,
// the keys in ascending order.
using ZeilenAnzahlen = std::map<std::string, int32_t>;

// Clears the list and appends the first n + 1 texts in order; n < 0 leaves it
// empty. Fewer than n + 1 texts is a caller's error and throws
// std::invalid_argument.
void setzeListe(SchluesselListe& liste, int32_t n, const std::vector<std::string>& texte);

// The keys of a table row in order, up to the first nullptr.
template <std::size_t N>
SchluesselListe alsSchluesselListe(const std::array<const char*, N>& felder) {
    SchluesselListe liste;
    for (const char* feld : felder) {
        if (feld == nullptr) break;
        liste.push_back(feld);
    }
    return liste;
}

}  // namespace checkORLU
