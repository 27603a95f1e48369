/*
 * Checks the arithmetic of the interest-on-debts sheet for one form instance, and the amounts it
 * shares with other lines of the form. The entry point goes through a table in order, skips the
 * checks whose years do not fit and resolves each remaining row into the error number and
 * comparison of that year. The check function then reads its fields from the run and reports by
 * itself. Nothing is passed from one check to the next, so related checks divide the cases among
 * themselves by their own conditions on presence and sign.
 */
#include "checks/rules/schuldzinsen/Schuldzinsenblatt.h"

#include <algorithm>
#include <optional>

#include "checks/FehlerNummernJeJahr.h"
#include "checks/Jahre.h"
#include "checks/Summenpruefungen.h"
#include "checks/Toleranz.h"
#include "checks/Vorhandensein.h"
#include "hostapi/FeldSchluesselListe.h"
#include "kesu/data/FeldListenFunktionen.h"
#include "kesu/data/KESUSteuerFallBase.h"
#include "kesu/kesubasis/KesuNumber.h"

namespace checkORLU {
namespace {

using kesu::kesubasis::KesuNumber;

// A check of the sheet as it runs in the year of the case: the band's error
// number and, for a sum check, how it compares (none before 2005).
struct PruefungImJahr {
    uint32_t fehlerNummer;
    // The sum checks hand on this value and not fehlerNummer, and return at once when it is empty.
    std::optional<Summenvergleich> vergleich;
    const char* regelName;  // named reports only
};
using Pruefung = void (*)(const Formularlauf&, const PruefungImJahr&);

// One check of the sheet: its years, its error numbers by year band and,
// for a named report, its rule name.
struct Zinspruefung {
    Jahre jahre;
    FehlerNummernJeJahr fehlerNummern;
    // Read by the checks that report through meldeBenannt; the rows of the others hold nullptr. A
    // check that changes to a named report needs a name in its row too.
    const char* regelName;
    Pruefung pruefe;
};

// Both lines present with amounts more than the tolerance apart.
bool beideDaUndVerschieden(const Formularlauf& lauf, const char* erstes, const char* zweites) {
    // An absent line is not taken as zero: with only one of the two present there is no difference
    // to report.
    return vorhanden(lauf, erstes) && vorhanden(lauf, zweites) && !annaehernd(betrag(lauf, erstes), betrag(lauf, zweites));
}

void zwischensumme(const Formularlauf& lauf, const PruefungImJahr& p) {
    // Has to come before the call, since dereferencing an empty optional is undefined behaviour.
    // The other sum checks begin with the same test.
    if (!p.vergleich) return;
    pruefeSumme(SchluesselListe{"6012201", "6012301"}, "6012401", lauf.block, lauf.jahrText, lauf.lfdNrText,
                lauf.fehlerFlag, *p.vergleich, Quellzeilen::ersteZeile);
}

void abzugDerZwischensumme(const Formularlauf& lauf, const PruefungImJahr& p) {
    if (!p.vergleich) return;
    // With a single source the sum check becomes a check of a carried amount: 6012402 is set
    // against 6012401 alone.
    pruefeSumme(SchluesselListe{"6012401"}, "6012402", lauf.block, lauf.jahrText, lauf.lfdNrText, lauf.fehlerFlag,
                *p.vergleich, Quellzeilen::ersteZeile);
}

void ueberentnahmeDesJahres(const Formularlauf& lauf, const PruefungImJahr& p) {
    if (!p.vergleich) return;
    // The year's result in 6012601 may be negative; checks 606481, 606491, 606492 and 606493
    // further down branch on its sign.
    pruefeSummenDifferenz(SchluesselListe{"6012501"}, SchluesselListe{"6012402"}, "6012601", lauf.block,
                          lauf.jahrText, lauf.lfdNrText, lauf.fehlerFlag, *p.vergleich, Quellzeilen::ersteZeile);
}

void restbetragNichtNegativ(const Formularlauf& lauf, const PruefungImJahr& p) {
    // With a remainder of -500 the presence of 6013202 is enough for a report; its amount is not
    // looked at.
    if (vorhanden(lauf, "6013201") && vorhanden(lauf, "6013202") && cent(wert(lauf, "6013201")) < 0) {
        meldeListe(lauf, p.fehlerNummer, {"6013202"});
    }
}

void restbetragUebernommen(const Formularlauf& lauf, const PruefungImJahr& p) {
    if (!hat(lauf, "6013201")) return;
    const KesuNumber rest = zahl(lauf, "6013201");
    // Only a positive remainder has to be taken over. A zero one ends here, and a negative one is
    // the matter of restbetragNichtNegativ.
    if (!(rest > 0)) return;
    // A remainder of 500 must appear in 6013202 as exactly 500. A missing or different amount is
    // reported on 6013201, the source, and not on 6013202.
    if (!hat(lauf, "6013202") || zahl(lauf, "6013202") != rest) meldeBenannt(lauf, p.regelName, p.fehlerNummer, "6013201");
}

void kumulierteUeberentnahmen(const Formularlauf& lauf, const PruefungImJahr& p) {
    if (!p.vergleich) return;
    pruefeSummenDifferenz(SchluesselListe{"6012901", "6013001"}, SchluesselListe{"6013202"}, "6013301", lauf.block,
                          lauf.jahrText, lauf.lfdNrText, lauf.fehlerFlag, *p.vergleich, Quellzeilen::ersteZeile);
}

// Checks 607440 and 606426 share this guard and split on the sign of 6013301.
bool zinsenZuVergleichen(const Formularlauf& lauf) {
    return vorhanden(lauf, "6013301") && vorhanden(lauf, "6013401");
}

void sechsProzent(const Formularlauf& lauf, const PruefungImJahr& p) {
    // Zero belongs to this check, which then expects interest of 0; only negative amounts are left
    // to keineZinsenOhneUeberentnahme.
    if (!zinsenZuVergleichen(lauf) || wert(lauf, "6013301") < 0) return;
    // An amount of 10000 in 6013301 gives 600 of interest to be found in 6013401.
    const KesuNumber zinsen = zahl(lauf, "6013301") * KesuNumber("0,06");
    if (!gerundetAnnaehernd(zinsen, zahl(lauf, "6013401"))) meldeListe(lauf, p.fehlerNummer, {"6013401"});
}

void keineZinsenOhneUeberentnahme(const Formularlauf& lauf, const PruefungImJahr& p) {
    // The exact counterpart of the sign test in sechsProzent, so no instance is reported by both.
    // This check runs in all years, the six per cent only from 2007.
    if (!zinsenZuVergleichen(lauf) || !(wert(lauf, "6013301") < 0)) return;
    if (!annaehernd(betrag(lauf, "6013401"), Betrag())) meldeListe(lauf, p.fehlerNummer, {"6013401"});
}

void restbetragAusUnterentnahmen(const Formularlauf& lauf, const PruefungImJahr& p) {
    // One of the two source lines is enough to start the comparison, and both are then read.
    if (!(vorhanden(lauf, "6012701") || vorhanden(lauf, "6012801")) || !vorhanden(lauf, "6013201")) return;
    // With 800 in 6012701 and 300 in 6012801 the remainder in 6013201 should be 500.
    if (!annaehernd(betrag(lauf, "6012701") - betrag(lauf, "6012801"), betrag(lauf, "6013201"))) {
        meldeListe(lauf, p.fehlerNummer, {"6013201"});
    }
}

void hoechstbetrag(const Formularlauf& lauf, const PruefungImJahr& p) {
    const bool zeilen = vorhanden(lauf, "6013501") || vorhanden(lauf, "6013601") || vorhanden(lauf, "6013701");
    if (!zeilen || !vorhanden(lauf, "6013801")) return;
    // Floored at zero: 5000 - 1000 - 2050 leaves 1950, while 2000 - 0 - 2050 would be -50 and
    // counts as 0.
    const Betrag rest =
        std::max(Betrag(), betrag(lauf, "6013501") - betrag(lauf, "6013601") - betrag(lauf, "6013701"));
    if (!annaehernd(rest, betrag(lauf, "6013801"))) meldeListe(lauf, p.fehlerNummer, {"6013801"});
}

void kuerzungsbetragFehlt(const Formularlauf& lauf, const PruefungImJahr& p) {
    // Shares number 606461 with kuerzungsbetragFest. That check needs 6013701 present and this one
    // needs it absent, so only one of them can report for an instance.
    if (vorhanden(lauf, "6013501") && !vorhanden(lauf, "6013701")) meldeListe(lauf, p.fehlerNummer, {"6013501"});
}

void kuerzungsbetragFest(const Formularlauf& lauf, const PruefungImJahr& p) {
    if (vorhanden(lauf, "6013501") && vorhanden(lauf, "6013701") && !annaehernd(betrag(lauf, "6013701"), Betrag(2050))) {
        meldeListe(lauf, p.fehlerNummer, {"6013701"});
    }
}

void geringererBetrag(const Formularlauf& lauf, const PruefungImJahr& p) {
    if (!hat(lauf, "6013901") || !(hat(lauf, "6013401") || hat(lauf, "6013801"))) return;
    // The guard above assures that at least one of the two fields is there. With 600 and 1950 in
    // them, 6013901 must be 600, compared without a tolerance.
    const KesuNumber kleinster = kesu::kesubasis::minimum(
        lauf.steuerFall, kesu::kesubasis::FeldSchluesselListe("6013401;6013801"), static_cast<uint32_t>(lauf.lfdNr), 1);
    if (kleinster != zahl(lauf, "6013901")) meldeBenannt(lauf, p.regelName, p.fehlerNummer, "6013901");
}

void uebernahmeInZeile42(const Formularlauf& lauf, const PruefungImJahr& p) {
    if (beideDaUndVerschieden(lauf, "6013901", "6003801")) meldeListe(lauf, p.fehlerNummer, {"6013901", "6003801"});
}

void uebernahmeInZeile71(const Formularlauf& lauf, const PruefungImJahr& p) {
    // Follows uebernahmeInZeile42 from 2010 with 6007102 as the target, and reports only the
    // sheet's own line instead of both.
    if (beideDaUndVerschieden(lauf, "6013901", "6007102")) meldeListe(lauf, p.fehlerNummer, {"6013901"});
}

void ueberentnahmeUebertragen(const Formularlauf& lauf, const PruefungImJahr& p) {
    // Zero counts as an amount to carry, so 6012901 must be present even then; a negative result
    // is left to keineUeberentnahmeBeiUnterentnahme.
    if (!vorhanden(lauf, "6012601") || wert(lauf, "6012601") < 0) return;
    if (!vorhanden(lauf, "6012901") || !annaehernd(betrag(lauf, "6012901"), betrag(lauf, "6012601"))) {
        meldeListe(lauf, p.fehlerNummer, {"6012601"});
    }
}

void keineUeberentnahmeBeiUnterentnahme(const Formularlauf& lauf, const PruefungImJahr& p) {
    // In a year with a negative result 6012901 may be absent or zero; any other amount is
    // reported.
    if (hat(lauf, "6012601") && hat(lauf, "6012901") && zahl(lauf, "6012601") < 0 && zahl(lauf, "6012901") != 0) {
        meldeBenannt(lauf, p.regelName, p.fehlerNummer, "6012901");
    }
}

void unterentnahmeFehlt(const Formularlauf& lauf, const PruefungImJahr& p) {
    // Reports the absent 6012701. Once that field is there, unterentnahmeZuKlein takes over and
    // judges its amount.
    if (hat(lauf, "6012601") && !hat(lauf, "6012701") && zahl(lauf, "6012601") < 0) {
        meldeBenannt(lauf, p.regelName, p.fehlerNummer, "6012701");
    }
}

void unterentnahmeZuKlein(const Formularlauf& lauf, const PruefungImJahr& p) {
    if (!hat(lauf, "6012601") || !hat(lauf, "6012701")) return;
    const KesuNumber jahr = zahl(lauf, "6012601");
    // The sign is turned for the comparison: a result of -3000 needs at least 3000 in 6012701, so
    // 2500 is reported, while 3000 and 3500 pass.
    if (jahr < 0 && jahr * -1 > zahl(lauf, "6012701")) meldeBenannt(lauf, p.regelName, p.fehlerNummer, "6012601");
}

void entnahmenWieHauptvordruck(const Formularlauf& lauf, const PruefungImJahr& p) {
    if (beideDaUndVerschieden(lauf, "6012501", "6006601")) meldeListe(lauf, p.fehlerNummer, {"6012501", "6006601"});
}

void einlagenWieHauptvordruck(const Formularlauf& lauf, const PruefungImJahr& p) {
    if (beideDaUndVerschieden(lauf, "6012301", "6006701")) meldeListe(lauf, p.fehlerNummer, {"6012301", "6006701"});
}

// In the order in which they run.
constexpr Zinspruefung kZinspruefungen[] = {
    {ALLE, {606410, 607410, 607410, 607410}, nullptr, zwischensumme},
    {ab(2007), jedesJahr(607415), nullptr, abzugDerZwischensumme},
    {ALLE, {606420, 607420, 607420, 607420}, nullptr, ueberentnahmeDesJahres},
    {ALLE, jedesJahr(606425), nullptr, restbetragNichtNegativ},
    {ab(2007), jedesJahr(607426), "Orlu_607426", restbetragUebernommen},
    {ALLE, {606430, 607430, 607430, 607430}, nullptr, kumulierteUeberentnahmen},
    {ab(2007), jedesJahr(607440), nullptr, sechsProzent},
    {ALLE, jedesJahr(606426), nullptr, keineZinsenOhneUeberentnahme},
    {ab(2007), jedesJahr(607450), nullptr, restbetragAusUnterentnahmen},
    {ab(2007), jedesJahr(607460), nullptr, hoechstbetrag},
    {ALLE, jedesJahr(606461), nullptr, kuerzungsbetragFehlt},
    {ALLE, jedesJahr(606461), nullptr, kuerzungsbetragFest},
    {ab(2006), jedesJahr(606475), "Orlu_606470", geringererBetrag},
    {von(2007, 2009), jedesJahr(606471), nullptr, uebernahmeInZeile42},
    {ab(2010), jedesJahr(606476), nullptr, uebernahmeInZeile71},
    {ab(2006), jedesJahr(606481), nullptr, ueberentnahmeUebertragen},
    {ab(2006), jedesJahr(606491), "", keineUeberentnahmeBeiUnterentnahme},
    {ab(2006), jedesJahr(606492), "", unterentnahmeFehlt},
    {ab(2006), jedesJahr(606493), "", unterentnahmeZuKlein},
    {ab(2007), jedesJahr(606600), nullptr, entnahmenWieHauptvordruck},
    {ab(2007), jedesJahr(606610), nullptr, einlagenWieHauptvordruck},
};

}  // namespace

void pruefeSchuldzinsenblatt(const Formularlauf& lauf) {
    for (const Zinspruefung& pruefung : kZinspruefungen) {
        // Comes before the lookups below, so the number and comparison are resolved only for years
        // in which the check runs.
        if (!pruefung.jahre.enthaelt(lauf.jahr)) continue;
        pruefung.pruefe(lauf, {fehlerNummerImJahr(pruefung.fehlerNummern, lauf.jahr),
                               summenvergleichImJahr(pruefung.fehlerNummern, lauf.jahr), pruefung.regelName});
    }
}

}  // namespace checkORLU
