/*
 * Turns presence tests into error reports. The key-first single-field function is the building
 * block: the overloads for a key list, for rows per key and for the host's list loop over it,
 * while the combined tests first settle their whole condition and then report. These reports go
 * out through meldeFehlerFeldliste without a sink or flag from the caller. pruefePflichtfeld
 * stands apart: it asks the case it is given and reports through meldeFehlerFeldDirekt, and its
 * true means that nothing was wrong.
 */
#include "checks/MeldenWennVorhanden.h"

#include "base/Conversions.h"
#include "checks/FeldZugriff.h"
#include "checks/MeldeFehlerFeldDirekt.h"
#include "checks/Vorhandensein.h"
#include "hostapi/RegelKennung.h"
#include "kesu/data/KESUSteuerFallBase.h"

namespace checkORLU {

bool meldeFehlerWennVorhanden(const std::string& feldkennung, BlockZeiger block, const std::string& jahr,
                              const std::string& zeile, const std::string& lfdNr, uint32_t fehlerNummer) {
    // The result states that the field was present and a report was made; what
    // meldeFehlerFeldliste answers is dropped here, unlike in the overload that takes the block
    // first.
    if (istVorhanden(block, jahr, feldkennung, zeile, lfdNr) != 1) return false;
    meldeFehlerFeldliste(block, jahr, feldkennung, zeile, lfdNr, fehlerNummer, 0);
    return true;
}

bool meldeFehlerWennVorhanden(BlockZeiger block, const std::string& jahr, const std::string& feldkennung,
                              const std::string& zeile, const std::string& lfdNr, uint32_t fehlerNummer) {
    if (istVorhanden(block, jahr, feldkennung, zeile, lfdNr) != 1) return false;
    // The answer of the report is passed through, so false can mean either an absent field or a
    // report answered with false. Callers that need to know only about presence want the key-first
    // overload.
    return meldeFehlerFeldliste(block, jahr, feldkennung, zeile, lfdNr, fehlerNummer, 0);
}

bool meldeFehlerWennVorhanden(const SchluesselListe& liste, BlockZeiger block, const std::string& jahr,
                              const std::string& zeile, const std::string& lfdNr, uint32_t fehlerNummer) {
    bool gemeldet = false;
    for (const std::string& feldkennung : liste) {
        // The call stands in the condition and the flag is only set afterwards, so a first hit
        // does not end the loop and later present keys are reported too.
        if (meldeFehlerWennVorhanden(feldkennung, block, jahr, zeile, lfdNr, fehlerNummer)) gemeldet = true;
    }
    return gemeldet;
}

bool meldeFehlerWennVorhanden(const ZeilenAnzahlen& zeilen, BlockZeiger block, const std::string& jahr,
                              const std::string& lfdNr, uint32_t fehlerNummer) {
    bool gemeldet = false;
    for (const auto& [feldkennung, anzahl] : zeilen) {
        // Rows count from 1, so an anzahl of 0 or less asks nothing for that key. With k1 mapped
        // to 2 and k2 to 1 the order is k1 in rows 01 and 02, then k2 in row 01.
        for (int32_t zeile = 1; zeile <= anzahl; ++zeile) {
            if (meldeFehlerWennVorhanden(feldkennung, block, jahr, zeilenText(zeile), lfdNr, fehlerNummer)) {
                gemeldet = true;
            }
        }
    }
    return gemeldet;
}

bool meldeFehlerWennVorhanden(const kesu::kesubasis::FeldSchluesselListe& liste, BlockZeiger block, int32_t jahr,
                              uint32_t lfdNr, uint32_t fehlerNummer, uint32_t zeile) {
    // Year, row and instance are the same for the whole list, so their texts are built once before
    // the loop.
    const std::string jahrText = kesu::util::intToString(jahr);
    const std::string zeile2 = zeilenText(static_cast<int32_t>(zeile));
    const std::string lfdNr5 = lfdNrText(lfdNr);
    bool gemeldet = false;
    for (const std::string& feldkennung : liste.getFeldkennungen()) {
        if (meldeFehlerWennVorhanden(feldkennung, block, jahrText, zeile2, lfdNr5, fehlerNummer)) {
            gemeldet = true;
        }
    }
    return gemeldet;
}

bool meldeFehlerWennVorhandenUndFehlen(const SchluesselListe& liste1, const SchluesselListe& liste2,
                                       BlockZeiger block, const std::string& jahr, const std::string& zeile,
                                       const std::string& lfdNr, uint32_t fehlerNummer) {
    // An empty list 1 holds trivially but names no key to report.
    if (liste1.empty() || !alleVorhandenUndAlleFehlen(liste1, liste2, block, jahr, zeile, lfdNr)) return false;
    // One report stands for the whole condition, however many keys list 1 has, so the order in
    // which the caller fills list 1 decides which field is shown.
    meldeFehlerFeldliste(block, jahr, liste1.front(), zeile, lfdNr, fehlerNummer, 0);
    return true;
}

bool meldeFehlerWennVorhandenUndFehlen(const std::string& feldkennung1, const std::string& feldkennung2,
                                       BlockZeiger block, const std::string& jahr, const std::string& zeile,
                                       const std::string& lfdNr, uint32_t fehlerNummer) {
    return meldeFehlerWennVorhandenUndFehlen(SchluesselListe{feldkennung1}, SchluesselListe{feldkennung2}, block,
                                             jahr, zeile, lfdNr, fehlerNummer);
}

bool meldeFehlerWennVorhandenUndFehlen(const char* feldkennung1, const char* feldkennung2a,
                                       const char* feldkennung2b, BlockZeiger block, const std::string& jahr,
                                       const std::string& zeile, const std::string& lfdNr, uint32_t fehlerNummer) {
    // Two pointers in braces select the initializer-list constructor of the vector, giving a list
    // of two keys and not a range between the pointers. Each pointer becomes a std::string, so
    // none of the three may be null.
    const SchluesselListe liste2{feldkennung2a, feldkennung2b};
    return meldeFehlerWennVorhandenUndFehlen(SchluesselListe{feldkennung1}, liste2, block, jahr, zeile, lfdNr,
                                             fehlerNummer);
}

bool meldeFehlerWennBeideVorhanden(const std::string& feldkennung1, const std::string& feldkennung2,
                                   BlockZeiger block, const std::string& jahr, const std::string& zeile,
                                   const std::string& lfdNr, uint32_t fehlerNummer1, uint32_t fehlerNummer2) {
    // Both fields are asked before anything is reported; with key 1 present and key 2 absent there
    // is no report at all, not even for key 1.
    if (istVorhanden(block, jahr, feldkennung1, zeile, lfdNr) != 1 ||
        istVorhanden(block, jahr, feldkennung2, zeile, lfdNr) != 1) {
        return false;
    }
    meldeFehlerFeldliste(block, jahr, feldkennung1, zeile, lfdNr, fehlerNummer1, 0);
    meldeFehlerFeldliste(block, jahr, feldkennung2, zeile, lfdNr, fehlerNummer2, 0);
    return true;
}

bool pruefePflichtfeld(kesu::data::KESUSteuerFallBase& steuerFall, kesu::data::FehlerSammler& fehlerSammler,
                       uint32_t fehlerNummer, int32_t& fehlerFlag, const std::string& feldkennung, int32_t lfdNr,
                       int32_t zeile) {
    // A present field leaves fehlerFlag as it was, so the flag can carry an earlier error across
    // several mandatory field tests.
    if (steuerFall.hatFeld(feldkennung, lfdNr, zeile)) return true;
    meldeFehlerFeldDirekt(fehlerSammler, fehlerFlag, kesu::kesubasis::RegelKennung(std::string()), fehlerNummer,
                          feldkennung, lfdNr, zeile);
    return false;
}

}  // namespace checkORLU
