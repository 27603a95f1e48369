/*
 * Answers presence questions by reducing each field to 1 or 0 and then comparing, counting or
 * looping over that number. The tests on the current case go through istVorhanden, which hands
 * key, row and form instance to feldVorhanden. The two-list tests are fixed settings of
 * verknuepfeVorhandenListen, which runs pruefeVorhandenListe once per list and joins the two
 * results. The last three functions take another path and work on counts that the host's list
 * functions return for the case passed in. No function here keeps state between calls.
 */
#include "checks/Vorhandensein.h"

#include "checks/FeldZugriff.h"
#include "kesu/data/FeldListenFunktionen.h"

namespace checkORLU {

// The unnamed block and year have no influence on the result. The result is exactly 1 or 0, which
// lets callers add answers up and compare them with erwartet.
int32_t istVorhanden(BlockZeiger, const std::string&, const std::string& feldkennung, const std::string& zeile,
                     const std::string& lfdNr) {
    return feldVorhanden(feldkennung, zeile, lfdNr) ? 1 : 0;
}

bool istFeldVorhanden(const std::string& feldkennung, BlockZeiger block, const std::string& jahr,
                      const std::string& zeile, const std::string& lfdNr) {
    return istVorhanden(block, jahr, feldkennung, zeile, lfdNr) == 1;
}

// An erwartet other than 0 or 1 can never match, so the answer is then false whether or not the
// field is there.
bool vorhandenGleich(const std::string& feldkennung, BlockZeiger block, const std::string& jahr,
                     const std::string& zeile, const std::string& lfdNr, int32_t erwartet) {
    return istVorhanden(block, jahr, feldkennung, zeile, lfdNr) == erwartet;
}

bool genauEinesVorhanden(const std::string& feldkennung1, const std::string& feldkennung2, BlockZeiger block,
                         const std::string& jahr, const std::string& zeile, const std::string& lfdNr) {
    // Both answers are added: 0 + 1 = 1 holds, while 0 + 0 = 0 and 1 + 1 = 2 do not. The same key
    // passed twice gives 0 or 2 and therefore never holds.
    const int32_t anzahl =
        istVorhanden(block, jahr, feldkennung1, zeile, lfdNr) + istVorhanden(block, jahr, feldkennung2, zeile, lfdNr);
    return anzahl == 1;
}

bool alleZeilenVorhanden(BlockZeiger block, const std::string& jahr, const std::string& feldkennung,
                         int32_t ersteZeile, int32_t letzteZeile, const std::string& lfdNr) {
    // Both bounds are inclusive: 3 to 5 asks rows 3, 4 and 5, and the first row without the field
    // ends the loop.
    for (int32_t zeile = ersteZeile; zeile <= letzteZeile; ++zeile) {
        if (istVorhanden(block, jahr, feldkennung, zeilenText(zeile), lfdNr) != 1) return false;
    }
    return true;
}

bool eineZeileVorhanden(BlockZeiger block, const std::string& jahr, const std::string& feldkennung,
                        int32_t ersteZeile, int32_t letzteZeile, const std::string& lfdNr) {
    // Same inclusive range, but here the first row that has the field decides, and false needs a
    // full pass.
    for (int32_t zeile = ersteZeile; zeile <= letzteZeile; ++zeile) {
        if (istVorhanden(block, jahr, feldkennung, zeilenText(zeile), lfdNr) == 1) return true;
    }
    return false;
}

// Looks for a counterexample: with erwartet 1 and the answers 1, 1, 0 the third key returns false.
// With erwartet 0 the same loop tests that all keys are absent.
bool alleVorhandenGleich(const SchluesselListe& liste, BlockZeiger block, const std::string& jahr,
                         const std::string& zeile, const std::string& lfdNr, int32_t erwartet) {
    for (const std::string& feldkennung : liste) {
        if (istVorhanden(block, jahr, feldkennung, zeile, lfdNr) != erwartet) return false;
    }
    return true;
}

// With erwartet 0 this finds an absent key: the answers 1, 0 give true at the second one. That
// makes it the exact opposite of alleVorhandenGleich with erwartet 1, also for an empty list.
bool einesVorhandenGleich(const SchluesselListe& liste, BlockZeiger block, const std::string& jahr,
                          const std::string& zeile, const std::string& lfdNr, int32_t erwartet) {
    for (const std::string& feldkennung : liste) {
        if (istVorhanden(block, jahr, feldkennung, zeile, lfdNr) == erwartet) return true;
    }
    return false;
}

bool pruefeVorhandenListe(const SchluesselListe& liste, int32_t modus, int32_t erwartet, BlockZeiger block,
                          const std::string& jahr, const std::string& zeile, const std::string& lfdNr) {
    switch (modus) {
        case 1:
            return alleVorhandenGleich(liste, block, jahr, zeile, lfdNr, erwartet);
        case 2:
            return einesVorhandenGleich(liste, block, jahr, zeile, lfdNr, erwartet);
        // No key is asked here, and even an empty list gives false, unlike under modus 1.
        default:
            return false;
    }
}

// An unknown modus makes just its own half false: under verknuepfung 2 the other list can still
// carry the result, under 1 it cannot.
bool verknuepfeVorhandenListen(const SchluesselListe& liste1, const std::string& zeile1, int32_t modus1,
                               int32_t erwartet1, int32_t verknuepfung, const SchluesselListe& liste2,
                               const std::string& zeile2, int32_t modus2, int32_t erwartet2, BlockZeiger block,
                               const std::string& jahr, const std::string& lfdNr) {
    const bool ergebnis1 = pruefeVorhandenListe(liste1, modus1, erwartet1, block, jahr, zeile1, lfdNr);
    const bool ergebnis2 = pruefeVorhandenListe(liste2, modus2, erwartet2, block, jahr, zeile2, lfdNr);
    switch (verknuepfung) {
        case 1:
            return ergebnis1 && ergebnis2;
        case 2:
            return ergebnis1 || ergebnis2;
        default:
            return false;
    }
}

bool alleFehlenUndEinesVorhanden(const SchluesselListe& liste1, const std::string& zeile1,
                                 const SchluesselListe& liste2, const std::string& zeile2, BlockZeiger block,
                                 const std::string& jahr, const std::string& lfdNr) {
    // The numbers read in groups: 1, 0 wants all of list 1 absent, the next 1 joins with "and",
    // and 2, 1 wants some key of list 2 present. An empty list 1 passes its half, an empty list 2
    // makes the whole false.
    return verknuepfeVorhandenListen(liste1, zeile1, 1, 0, 1, liste2, zeile2, 2, 1, block, jahr, lfdNr);
}

bool alleVorhandenUndEinesVorhanden(const SchluesselListe& liste1, const std::string& zeile1,
                                    const SchluesselListe& liste2, const std::string& zeile2, BlockZeiger block,
                                    const std::string& jahr, const std::string& lfdNr) {
    // Differs from the call above in erwartet1 alone: 1 instead of 0 turns "all absent" into "all
    // present" for list 1.
    return verknuepfeVorhandenListen(liste1, zeile1, 1, 1, 1, liste2, zeile2, 2, 1, block, jahr, lfdNr);
}

bool alleVorhandenOderEinesVorhanden(const SchluesselListe& liste1, const std::string& zeile1,
                                     const SchluesselListe& liste2, const std::string& zeile2, BlockZeiger block,
                                     const std::string& jahr, const std::string& lfdNr) {
    // verknuepfung is 2 here, so either half is enough. An empty list 1 already makes the result
    // true, whatever list 2 holds.
    return verknuepfeVorhandenListen(liste1, zeile1, 1, 1, 2, liste2, zeile2, 2, 1, block, jahr, lfdNr);
}

bool alleVorhandenUndAlleFehlen(const SchluesselListe& liste1, const SchluesselListe& liste2, BlockZeiger block,
                                const std::string& jahr, const std::string& zeile, const std::string& lfdNr) {
    // Both halves use modus 1, with erwartet 1 for list 1 and 0 for list 2. Two empty lists
    // therefore give true.
    return verknuepfeVorhandenListen(liste1, zeile, 1, 1, 1, liste2, zeile, 1, 0, block, jahr, lfdNr);
}

bool fehltUndVorhanden(const std::string& feldkennung1, const std::string& zeile1, const std::string& feldkennung2,
                       const std::string& zeile2, BlockZeiger block, const std::string& jahr,
                       const std::string& lfdNr) {
    // With one key per list, "all absent" and "some present" shrink to a test of that single key,
    // so the list version can be reused unchanged.
    return alleFehlenUndEinesVorhanden({feldkennung1}, zeile1, {feldkennung2}, zeile2, block, jahr, lfdNr);
}

bool mehrereVorhanden(const SchluesselListe& liste, BlockZeiger block, const std::string& jahr,
                      const std::string& zeile, const std::string& lfdNr) {
    // Counts list entries, not distinct keys, so a present key that is listed twice counts as 2.
    // The loop ends as soon as the second hit is in.
    int32_t anzahl = 0;
    for (const std::string& feldkennung : liste) {
        anzahl += istVorhanden(block, jahr, feldkennung, zeile, lfdNr);
        if (anzahl >= 2) return true;
    }
    return false;
}

bool keinesVorhandenInZeilen(const ZeilenAnzahlen& zeilen, BlockZeiger block, const std::string& jahr,
                             const std::string& lfdNr) {
    // Starts true and can only fall to false, so a later absent row cannot undo an earlier hit.
    // Without keys, or with row counts of 0, nothing is asked and the result stays true.
    bool keines = true;
    for (const auto& [feldkennung, anzahl] : zeilen) {
        for (int32_t zeile = 1; zeile <= anzahl; ++zeile) {
            if (istVorhanden(block, jahr, feldkennung, zeilenText(zeile), lfdNr) == 1) keines = false;
        }
    }
    return keines;
}

bool einesVorhandenInZeilen(const ZeilenAnzahlen& zeilen, BlockZeiger block, const std::string& jahr,
                            const std::string& lfdNr) {
    // As a plain negation it also walks through all rows, and it is false when there are no rows
    // to ask.
    return !keinesVorhandenInZeilen(zeilen, block, jahr, lfdNr);
}

bool teilweiseAngegeben(const kesu::data::SteuerFallFeldWerte& steuerFall,
                        const kesu::kesubasis::FeldSchluesselListe& liste, uint32_t lfdNr, uint32_t zeile) {
    const uint32_t anzahl = kesu::kesubasis::getAnzahl(steuerFall, liste, lfdNr, zeile);
    // With 5 keys, counts of 1 to 4 are partial, 0 and 5 are not. The total is fetched only once
    // at least one key is present.
    return anzahl >= 1 && anzahl < kesu::kesubasis::getAlle(steuerFall, liste, lfdNr, zeile);
}

bool nichtAngegeben(const kesu::data::SteuerFallFeldWerte& steuerFall,
                    const kesu::kesubasis::FeldSchluesselListe& liste, uint32_t lfdNr, uint32_t zeile) {
    return kesu::kesubasis::getAnzahl(steuerFall, liste, lfdNr, zeile) == 0;
}

bool angegeben(const kesu::data::SteuerFallFeldWerte& steuerFall, const kesu::kesubasis::FeldSchluesselListe& liste,
               uint32_t lfdNr, uint32_t zeile) {
    // Defined through nichtAngegeben, so for the same arguments the two stay complementary if the
    // counting rule changes.
    return !nichtAngegeben(steuerFall, liste, lfdNr, zeile);
}

}  // namespace checkORLU
