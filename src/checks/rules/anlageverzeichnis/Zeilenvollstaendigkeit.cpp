/*
 * Finds rows that carry amounts but lack their description. A table gives each asset group its
 * error number and one of two rule functions. For a single row the entry point walks this table,
 * passes over groups whose years do not hold the form's year and calls the rule through its
 * pointer. One rule works on the block with text keys, the other asks the case with numbers.
 */
#include "checks/rules/anlageverzeichnis/Zeilenvollstaendigkeit.h"

#include <string>

#include "checks/FeldZugriff.h"
#include "checks/MeldenWennVorhanden.h"
#include "checks/Vorhandensein.h"
#include "checks/rules/Anlagegruppen.h"
#include "hostapi/RegelKennung.h"

namespace checkORLU {
namespace {

// Carries the row in both forms the rules need, as a number for hat and meldeFeld and as text for
// the block calls, so the text is made once per row and not once per group.
struct Zeile {
    int32_t nummer;
    std::string text;
};

using Zeilenregel = void (*)(const Formularlauf&, const Anlagegruppe&, const Zeile&, uint32_t fehlerNummer);

// Amounts without a description: one list report per present amount, in
// column order.
void meldeBetraegeOhneBezeichnung(const Formularlauf& lauf, const Anlagegruppe& gruppe, const Zeile& zeile,
                                  uint32_t fehlerNummer) {
    if (istVorhanden(lauf.block, lauf.jahrText, gruppe.bezeichnungsfeld, zeile.text, lauf.lfdNrText) != 0) return;
    // Takes just the group's first spalten entries; what stands behind them in the array is
    // neither tested nor reported.
    const SchluesselListe betraege(gruppe.betragsfelder.begin(), gruppe.betragsfelder.begin() + gruppe.spalten);
    if (!einesVorhandenGleich(betraege, lauf.block, lauf.jahrText, zeile.text, lauf.lfdNrText, 1)) return;
    // Set here because the report call below is not handed the flag.
    lauf.fehlerFlag = 1;
    meldeFehlerWennVorhanden(betraege, lauf.block, lauf.jahrText, zeile.text, lauf.lfdNrText, fehlerNummer);
}

// The pool items ask the case directly and report the row once, on the
// description.
void meldeSammelpostenOhneBezeichnung(const Formularlauf& lauf, const Anlagegruppe& gruppe, const Zeile& zeile,
                                      uint32_t fehlerNummer) {
    if (hat(lauf, gruppe.bezeichnungsfeld, zeile.nummer)) return;
    bool betragVorhanden = false;
    // Stops at the first amount found, since one is enough for the single report on the
    // description.
    for (std::size_t i = 0; i < gruppe.spalten && !betragVorhanden; ++i) {
        betragVorhanden = hat(lauf, gruppe.betragsfelder[i], zeile.nummer);
    }
    if (!betragVorhanden) return;
    meldeFeld(lauf, kesu::kesubasis::RegelKennung(1), fehlerNummer, gruppe.bezeichnungsfeld, zeile.nummer);
}

struct Zeilenpruefung {
    int gruppe;
    // Does not run in step with the group: group 8 has 606515 and group 9 has 606507, so a number
    // cannot be derived from its group.
    uint32_t fehlerNummer;
    Zeilenregel regel;
};

// In the order of the group table; the years are the group's.
constexpr Zeilenpruefung kZeilenpruefungen[] = {
    {1, 606500, meldeBetraegeOhneBezeichnung},
    {2, 606501, meldeBetraegeOhneBezeichnung},
    {3, 606502, meldeBetraegeOhneBezeichnung},
    {4, 606503, meldeBetraegeOhneBezeichnung},
    {5, 606504, meldeBetraegeOhneBezeichnung},
    {6, 606505, meldeBetraegeOhneBezeichnung},
    {7, 606506, meldeBetraegeOhneBezeichnung},
    {8, 606515, meldeBetraegeOhneBezeichnung},
    {9, 606507, meldeBetraegeOhneBezeichnung},
    {10, 606508, meldeBetraegeOhneBezeichnung},
    {11, 606509, meldeBetraegeOhneBezeichnung},
    {12, 606514, meldeSammelpostenOhneBezeichnung},
    {13, 606510, meldeBetraegeOhneBezeichnung},
    {14, 606511, meldeBetraegeOhneBezeichnung},
    {15, 606512, meldeBetraegeOhneBezeichnung},
    {16, 606513, meldeBetraegeOhneBezeichnung},
};

}  // namespace

void pruefeZeilenvollstaendigkeit(const Formularlauf& lauf, int32_t zeile) {
    const Zeile z{zeile, zeilenText(zeile)};
    for (const Zeilenpruefung& pruefung : kZeilenpruefungen) {
        const Anlagegruppe& gruppe = anlagegruppe(pruefung.gruppe);
        if (!gruppe.jahre.enthaelt(lauf.jahr)) continue;
        pruefung.regel(lauf, gruppe, z, pruefung.fehlerNummer);
    }
}

}  // namespace checkORLU
