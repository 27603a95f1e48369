/*
 * Compares amounts as exact decimals, without tolerance: the column totals of group 8 against the
 * sums of their rows, and one schedule field against its counterpart on the main form. For group 8
 * a table pairs a column index with two error numbers, and the index picks the column's key and
 * its total's key from the group table. Each entry point returns first when the form's year lies
 * outside its range.
 */
#include "checks/rules/anlageverzeichnis/ExakteVergleiche.h"

#include <cstddef>
#include <cstdint>

#include "checks/FeldZugriff.h"
#include "checks/Jahre.h"
#include "checks/rules/Anlagegruppen.h"
#include "hostapi/RegelKennung.h"
#include "kesu/kesubasis/KesuNumber.h"

namespace checkORLU {
namespace {

using kesu::kesubasis::KesuNumber;
using kesu::kesubasis::RegelKennung;

constexpr int kImmaterielleGruppe = 8;
constexpr Jahre kImmaterielleJahre = ab(2010);
constexpr Jahre kSammelpostenJahre = ab(2009);

struct ImmaterielleSumme {
    // Indexes betragsfelder and summenfelder alike, so both arrays must keep the same column
    // order.
    std::size_t spalte;  // of group 8
    uint32_t fehlendeSumme;
    uint32_t abweichendeSumme;
};

constexpr ImmaterielleSumme kImmaterielleSummen[] = {
    {0, 607861, 607862},  // 6007224 from 6007245, cost
    {1, 607863, 607864},  // 6007225 from 6007246, book value at the start
    {2, 607865, 607866},  // 6007226 from 6007247, additions
    {3, 607867, 607868},  // 6007227 from 6007248, depreciation
    {4, 607869, 607870},  // 6007228 from 6007249, disposals
    {5, 607871, 607872},  // 6007229 from 6007250, book value at the end
};

void pruefeSummeGegeben(const Formularlauf& lauf, const char* spalte, const char* summe, uint32_t fehlerNummer) {
    if (eineZeileHat(lauf, spalte) && !hat(lauf, summe)) meldeFeld(lauf, RegelKennung(0), fehlerNummer, summe);
}

void pruefeSummeExakt(const Formularlauf& lauf, const char* spalte, const char* summe, uint32_t fehlerNummer) {
    KesuNumber spaltensumme(0);
    // Tells a column without entries from one whose rows cancel out, such as 5 and -5, which still
    // demands a total of 0.
    bool gefunden = false;
    for (int32_t zeile = 1; zeile <= kLetzteZeile; ++zeile) {
        if (!hat(lauf, spalte, zeile)) continue;
        spaltensumme += zahl(lauf, spalte, zeile);
        gefunden = true;
    }
    // A missing total is left to pruefeSummeGegeben, so a column gets at most one of its two
    // numbers. Rows of 100.10 and 50.25 need exactly 150.35; a total of 150.36 is reported.
    if (gefunden && hat(lauf, summe) && zahl(lauf, summe) != spaltensumme) {
        meldeFeld(lauf, RegelKennung(0), fehlerNummer, summe);
    }
}

}  // namespace

void pruefeImmaterielleSummen(const Formularlauf& lauf) {
    if (!kImmaterielleJahre.enthaelt(lauf.jahr)) return;
    const Anlagegruppe& gruppe = anlagegruppe(kImmaterielleGruppe);
    for (const ImmaterielleSumme& regel : kImmaterielleSummen) {
        const char* spalte = gruppe.betragsfelder[regel.spalte];
        const char* summe = gruppe.summenfelder[regel.spalte];
        pruefeSummeGegeben(lauf, spalte, summe, regel.fehlendeSumme);
        pruefeSummeExakt(lauf, spalte, summe, regel.abweichendeSumme);
    }
}

void pruefeSammelpostenGegenHauptvordruck(const Formularlauf& lauf) {
    if (!kSammelpostenJahre.enthaelt(lauf.jahr)) return;
    const char* const anlageverzeichnis = "6017399";
    const char* const hauptvordruck = "6003302";
    if (!hat(lauf, anlageverzeichnis) || !hat(lauf, hauptvordruck)) return;
    if (zahl(lauf, anlageverzeichnis) != zahl(lauf, hauptvordruck)) {
        meldeFeld(lauf, RegelKennung(1), 607846, hauptvordruck);
    }
}

}  // namespace checkORLU
