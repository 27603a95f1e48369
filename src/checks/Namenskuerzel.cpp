/*
 * Turns a name into a short letter code of fixed length. The upper-case text first loses its stop
 * words, then blanks, hyphens and full stops, and SCH becomes Y; consonants are then taken from
 * the front and vowels from the back until the code is full. Stop words have to go first because
 * some of them contain those separators. With n = 4, "Schneider" gives YNDR, "Kunze" gives KNZE
 * and "Bau" gives XBUA.
 */
#include "checks/Namenskuerzel.h"

#include <cstring>

#include "base/NumberTexts.h"
#include "base/Strings.h"

namespace checkORLU {
namespace {

// In this order; a word that an earlier one broke up no longer matches.
const char* const kStoppwoerter[] = {
    "& PARTNER", "& S\xD6HNE AG", "AKTIENGESELLSCHAFT", "ARBEITSGEMEINSCHAFT", "ARCHITEKTENGEMEINSCHAFT", "ARGE",
    "AUTOHAUS", "BAVARIA", "BAYERISCHE", "BGB-GESELLSCHAFT", "DR.", "DRES.", "ERBENGEMEINSCHAFT", "FIRMA", "FOND",
    "FONDS", "GBR", "GDBR", "GEBR.", "GEBR\xDC" "DER", "GEMEINDE", "GEMEINSCHAFT", "GMBH", "GMBH & CO KG",
    "HAUSGEMEINSCHAFT", "HAUSVERWALTUNG", "IMMOBILIENFOND", "IMMOBILIENGESELLSCHAFT", "KANZLEI", "KG", "KLINIKUM",
    "LABORGEMEINSCHAFT", "MARKT", "MIETPOOLGESELLSCHAFT", "MODERNISIERUNG", "NORDBAYERISCHE", "NORDDEUTSCHE",
    "OBJEKTGESELLSCHAFT", "RADIO", "SANIERUNG", "SANIERUNGSOBJEKT", "SOZIET\xC4T", "STADT", "STEUERBERATER",
    "STEUERBERATUNGSGESELLSCHAFT", "STUDIO", "S\xDC" "DBAYERISCHE", "S\xDC" "DDEUTSCHE", "S\xDC" "DMILCH", "TERRA",
    "TERRAPLAN", "THESAURUS", "UNI", "UNIVERSA", "UNIVERSAL", "VEREIN DER", "VEREIN F\xDCR", "VERLAG",
    "VERMIETUNGSPOOL", "VERM\xD6GENSVERWALTUNG", "VERWALTUNGSGESELLSCHAFT", "WOHNBAU",
    "WOHNUNGSEIGENT\xDCMERGEMEINSCHAFT", "WOHNUNGSEIGENT\xDCMER-GEMEINSCHAFT", "ZWECKBAU", "ZWECKVERBAND",
};

// Y has to stay in this set, or the letter that replaces SCH would be lost. Characters in neither
// set, such as digits and umlauts, drop out of the code.
constexpr const char kKonsonanten[] = "BCDFGHJKLMNPQRSTVWXYZ";
constexpr const char kVokale[] = "AEIOU";

std::string ohneStoppwoerter(std::string text) {
    for (const char* wort : kStoppwoerter) {
        const std::size_t laenge = std::strlen(wort);
        // Matches inside longer words count too: STADTLER keeps LER. Each replacement shortens the
        // text, so the repeated search from the start comes to an end.
        for (std::size_t stelle = text.find(wort); stelle != std::string::npos; stelle = text.find(wort)) {
            text.replace(stelle, laenge, " ");
        }
    }
    return text;
}

void haengeAn(std::string& kuerzel, const std::string& text, const char* auswahl, std::size_t n) {
    for (char zeichen : text) {
        // The limit applies to the whole code, not to this call, so the vowels fill just the
        // places the consonants left free.
        if (kuerzel.size() >= n) return;
        // strchr also finds the closing zero byte of auswahl, so a zero byte in the text would
        // count as a match without the first test.
        if (zeichen != '\0' && std::strchr(auswahl, zeichen) != nullptr) kuerzel += zeichen;
    }
}

}  // namespace

std::string bildeNamenskuerzel(std::string name, int n) {
    // Must come before the cast, which would turn a negative n into a huge length.
    if (n < 1) return std::string();
    const std::size_t laenge = static_cast<std::size_t>(n);
    std::string text = ohneStoppwoerter(kesu::util::toUpper(name));
    for (char zeichen : {' ', '-', '.'}) text = kesu::util::removeChar(text, zeichen);
    text = kesu::util::replaceAll(text, "SCH", "Y");
    std::string kuerzel;
    haengeAn(kuerzel, text, kKonsonanten, laenge);
    haengeAn(kuerzel, kesu::util::reverseCopy(text), kVokale, laenge);
    return kesu::util::padLeft(kuerzel, static_cast<unsigned>(laenge), 'X');
}

}  // namespace checkORLU
