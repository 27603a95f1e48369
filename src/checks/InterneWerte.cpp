/*
 * Copies header values of the case into the fields 0100070 to 0100076. The first is written for
 * every case, the others only for a KESUErklSteuerFall whose values meet their conditions.
 * fuegeEin writes to the current case of the check run, while setzeJaNein writes to the case
 * passed in, so both must be the same case and the run must already be set up.
 */
#include "checks/InterneWerte.h"

#include <cstddef>

#include "checks/FeldZugriff.h"
#include "kesu/data/KESUSteuerFallBase.h"

namespace checkORLU {
namespace {

using kesu::data::KESUErklSteuerFall;

// The address is fixed at row 1 of form instance 1, so a repeated run overwrites the same fields.
void fuegeEin(const OrdnungsBegriffSatz& satz, const std::string& jahrText, const char* feldkennung,
              const std::string& wert) {
    fuegeWertEin(satz.daten(), jahrText, feldkennung, "01", "00001", "ESt1A", "C", wert);
}

// Each written only when not empty.
struct HeaderText {
    const char* feldkennung;
    std::string (KESUErklSteuerFall::*text)() const;
};

const HeaderText kHeaderTexte[] = {
    {"0100071", &KESUErklSteuerFall::getVorsatzText6},
    {"0100072", &KESUErklSteuerFall::getAdresseRueckuebermittlung},
};

// The long text in pieces of 999 characters; the last piece takes the rest.
struct LangtextTeil {
    const char* feldkennung;
    std::size_t anfang;
    std::size_t laenge;
};

// A text of 2500 characters gives pieces of 999, 999 and 502; npos lets the last piece run to the
// end, however long.
const LangtextTeil kLangtextTeile[] = {
    {"0100073", 0, 999},
    {"0100074", 999, 999},
    {"0100075", 1998, std::string::npos},
};

// Writes to form instance 0 and row 0, unlike fuegeEin.
void setzeJaNein(KESUErklSteuerFall& steuerFall) {
    if (steuerFall.getVorsatzText5() != "2") return;
    const std::string& jaNein = steuerFall.getJaNeinText();
    // The comparison is exact: "Ja" or an empty text writes nothing and leaves an existing value
    // in place.
    if (jaNein != "ja" && jaNein != "nein") return;
    steuerFall.setFeldWert(kesu::kesubasis::FeldSchluessel("0100076", 0, 0), jaNein == "ja" ? "1" : "2", true);
}

void setzeErklaerungsWerte(KESUErklSteuerFall& steuerFall, const OrdnungsBegriffSatz& satz,
                           const std::string& jahrText) {
    for (const HeaderText& zeile : kHeaderTexte) {
        const std::string text = (steuerFall.*zeile.text)();
        if (!text.empty()) fuegeEin(satz, jahrText, zeile.feldkennung, text);
    }
    const std::string langtext = steuerFall.getLangtext();
    for (const LangtextTeil& teil : kLangtextTeile) {
        // With exactly 999 characters the second piece is skipped rather than written empty. The
        // test also keeps substr from throwing when a piece would start past the end.
        if (langtext.size() <= teil.anfang) continue;
        fuegeEin(satz, jahrText, teil.feldkennung, langtext.substr(teil.anfang, teil.laenge));
    }
    setzeJaNein(steuerFall);
}

}  // namespace

std::string setzeInterneWerte(kesu::data::KESUSteuerFallBase& steuerFall, const OrdnungsBegriffSatz& satz,
                              const std::string& jahrText) {
    const std::string text7 = steuerFall.getVorsatzText7();
    // Written even when empty, unlike the header texts above.
    fuegeEin(satz, jahrText, "0100070", text7);
    // The pointer form of the cast gives null for other kinds of case, which then keep just the
    // first field.
    if (auto* erklaerung = dynamic_cast<KESUErklSteuerFall*>(&steuerFall)) {
        setzeErklaerungsWerte(*erklaerung, satz, jahrText);
    }
    return text7;
}

}  // namespace checkORLU
