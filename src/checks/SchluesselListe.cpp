/*
 * Fills a key list from the front of a text vector, with n as the last index to take and not a
 * count: n = 2 takes three texts.
 */
#include "checks/SchluesselListe.h"

#include <stdexcept>

namespace checkORLU {

void setzeListe(SchluesselListe& liste, int32_t n, const std::vector<std::string>& texte) {
    liste.clear();
    if (n < 0) return;
    // Widened before adding 1, so the largest int32_t does not overflow.
    const auto anzahl = static_cast<std::size_t>(n) + 1;
    if (texte.size() < anzahl) {
        // The list is already cleared at this point, so the caller finds it empty after the
        // exception.
        throw std::invalid_argument("setzeListe: " + std::to_string(anzahl) + " texts expected, " +
                                    std::to_string(texte.size()) + " given");
    }
    liste.assign(texte.begin(), texte.begin() + static_cast<std::ptrdiff_t>(anzahl));
}

}  // namespace checkORLU
