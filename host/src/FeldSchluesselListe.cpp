// The host's parser of field-key lists.
#include "hostapi/FeldSchluesselListe.h"

#include <cstddef>
#include <string>
#include <vector>

#include "base/Strings.h"
#include "kesu/exception/KesuException.h"

namespace kesu::kesubasis {
namespace {

constexpr std::size_t kSchluesselLaenge = 7;

[[noreturn]] void ungueltig(const std::string& grund, const std::string& teil) {
    throw exception::KesuInvalidFormatException("FeldSchluesselListe: " + grund + ": \"" + teil + "\"");
}

// nummer counts from 0, so the test with >= admits exactly MAX_SCHLUESSEL keys. The text is
// checked part by part, and the first bad one is quoted in the exception.
void pruefeTeil(const std::string& teil, std::size_t nummer, std::size_t anzahl) {
    if (teil.empty()) ungueltig("leerer Schluessel", teil);
    if (teil.size() != kSchluesselLaenge) ungueltig("Schluessel nicht sieben Zeichen lang", teil);
    // The wildcard stands for the whole list, never beside other keys.
    if (teil == FeldSchluesselListe::WILDCARD && anzahl > 1) ungueltig("Platzhalter neben anderen Schluesseln", teil);
    if (nummer >= FeldSchluesselListe::MAX_SCHLUESSEL) ungueltig("mehr als 34 Schluessel", teil);
}

}  // namespace

// Returns the number of keys: "6000005;6000013" gives 2. A bad part throws before the swap, so the
// previous list survives a failed parse.
int32_t FeldSchluesselListe::parseFeldSchluesselListe(const std::string& text) {
    if (text.empty()) ungueltig("leerer Text", text);
    const std::vector<std::string> teile = util::split(text, ";");
    std::vector<FeldSchluessel> schluessel;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        pruefeTeil(teile[i], i, teile.size());
        // Instance and row stay 0 here; functions such as getAnzahl take them as separate
        // arguments.
        schluessel.emplace_back(teile[i], 0, 0);
    }
    // Replaced only once the whole text is valid.
    schluessel_.swap(schluessel);
    return static_cast<int32_t>(schluessel_.size());
}

int32_t FeldSchluesselListe::parseFeldSchluesselListe(const char* text) {
    // Checked first, since building a std::string from a null pointer is undefined.
    if (text == nullptr) throw exception::KesuInvalidFormatException("FeldSchluesselListe: Text ist null");
    return parseFeldSchluesselListe(std::string(text));
}

}  // namespace kesu::kesubasis
