/*
 * Computes derived amounts of one form instance and writes them as two-decimal text into fields
 * that are still absent. fuehreAus walks a block table: it narrows the sources to the year, tests
 * the guard, lets the block's own function form the value and writes it. bildeSpaltensumme adds up
 * one column over its rows and shares the same write step. Amounts pass from block to block only
 * through the fields, so table order affects the results.
 */
#include "transfers/Uebertragsblock.h"

#include "base/NumberTexts.h"
#include "checks/FeldZugriff.h"
#include "checks/Feldwerte.h"
#include "checks/Uebertragswerte.h"
#include "checks/Vorhandensein.h"

namespace checkORLU {
namespace {

const std::string kZeile = "01";

void schreibeBetrag(const Blocklauf& lauf, const std::string& ziel, double betrag) {
    fuegeWertEin(lauf.block, lauf.jahrText, ziel, kZeile, lauf.lfdNr, "N", "R", betragsText(betrag));
}

}  // namespace

// The year is parsed once for the range tests; the field calls take its text.
Blocklauf::Blocklauf(const OrdnungsBegriffSatz& satz, const std::string& jahrTextArg, const std::string& lfdNrArg)
    : block(satz.daten()), jahrText(jahrTextArg), jahr(kesu::util::atoiString(jahrTextArg)), lfdNr(lfdNrArg) {}

std::optional<double> summe(const Blocklauf& lauf, const SchluesselListe& sperren, const SchluesselListe& quellen) {
    return uebertragSumme(sperren, kZeile, quellen, kZeile, lauf.block, lauf.jahrText, lauf.lfdNr);
}

std::optional<double> differenz(const Blocklauf& lauf, const SchluesselListe& sperren,
                                const SchluesselListe& quellen) {
    return uebertragDifferenz(sperren, kZeile, quellen, kZeile, lauf.block, lauf.jahrText, lauf.lfdNr);
}

SchluesselListe quellenImJahr(const Uebertragsblock& block, int32_t jahr) {
    SchluesselListe quellen;
    for (const Quelle& quelle : block.quellen) {
        if (quelle.jahre.enthaelt(jahr)) quellen.push_back(quelle.feldkennung);
    }
    return quellen;
}

void fuehreAus(const std::vector<Uebertragsblock>& bloecke, const Blocklauf& lauf) {
    for (const Uebertragsblock& block : bloecke) {
        if (!block.jahre.enthaelt(lauf.jahr)) continue;
        // Narrowed before the guard, so a source outside its years cannot open a block: in 2009 a
        // lone 6006002, valid up to 2008, triggers no sum.
        const SchluesselListe quellen = quellenImJahr(block, lauf.jahr);
        if (!alleFehlenUndEinesVorhanden(block.sperren, kZeile, quellen, kZeile, lauf.block, lauf.jahrText,
                                         lauf.lfdNr)) {
            continue;
        }
        const std::optional<double> wert = block.wert(lauf, block.sperren, quellen);
        // Tests for a value, not for a non-zero amount: 0.0 is written, an empty optional is not.
        if (wert) schreibeBetrag(lauf, block.ziel, *wert);
    }
}

void bildeSpaltensumme(const Blocklauf& lauf, const std::string& spalte, const std::string& summenfeld) {
    // A total that stands already is kept; whether it stands does not depend on the row.
    if (istVorhanden(lauf.block, lauf.jahrText, summenfeld, kZeile, lauf.lfdNr) == 1) return;
    double gesamt = 0.0;
    bool gefunden = false;
    for (int32_t zeile = 1; zeile <= kLetzteZeile; ++zeile) {
        const std::string zeilentext = zeilenText(zeile);
        // A missing row is skipped and does not end the loop, so gaps in the column are harmless.
        if (istVorhanden(lauf.block, lauf.jahrText, spalte, zeilentext, lauf.lfdNr) != 1) continue;
        gesamt += holeZahlwert(lauf.block, lauf.jahrText, spalte, zeilentext, lauf.lfdNr);
        gefunden = true;
    }
    // Rows of 5 and -5 still write a total of 0; a column without rows writes nothing.
    if (gefunden) schreibeBetrag(lauf, summenfeld, gesamt);
}

std::string betragsText(double betrag) { return kesu::util::formatDecimal(betrag, 2); }

}  // namespace checkORLU
