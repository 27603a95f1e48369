#include "checks/rules/anlageverzeichnis/ExakteVergleiche.h"

#include <cstddef>
#include <cstdint>

#include "hostapi/FehlerId.h"
#include "hostapi/RegelKennung.h"
#include "kesu/data/FehlerSammler.h"
#include "kesu/data/KESUSteuerFallBase.h"
#include "kesu/kesubasis/KesuNumber.h"

namespace checkORLU {
namespace {

using kesu::kesubasis::KesuNumber;

constexpr int kImmaterielleGruppe = 8;
constexpr int32_t kImmaterielleAbJahr = 2010;
constexpr int32_t kSammelpostenAbJahr = 2009;
constexpr int32_t kLetzteZeile = 99;

struct ImmaterielleSumme {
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

const KesuNumber& betrag(const Anlagelauf& lauf, const char* feld, int32_t zeile) {
    bool gefunden = false;
    return lauf.steuerFall.getFeldZahl(gefunden, feld, lauf.lfdNr, zeile);
}

void melde(const Anlagelauf& lauf, int32_t regel, uint32_t fehlerNummer, const char* feld) {
    lauf.fehlerFlag = 1;
    lauf.fehlerSammler.addFeldFehler(kesu::kesubasis::RegelKennung(regel), kesu::kesubasis::FehlerId(fehlerNummer),
                                     0, feld, lauf.lfdNr, 1, "");
}

bool spalteHatBetrag(const Anlagelauf& lauf, const char* spalte) {
    for (int32_t zeile = 1; zeile <= kLetzteZeile; ++zeile) {
        if (lauf.steuerFall.hatFeld(spalte, lauf.lfdNr, zeile)) return true;
    }
    return false;
}

void pruefeSummeGegeben(const Anlagelauf& lauf, const char* spalte, const char* summe, uint32_t fehlerNummer) {
    if (spalteHatBetrag(lauf, spalte) && !lauf.steuerFall.hatFeld(summe, lauf.lfdNr, 1)) {
        melde(lauf, 0, fehlerNummer, summe);
    }
}

void pruefeSummeExakt(const Anlagelauf& lauf, const char* spalte, const char* summe, uint32_t fehlerNummer) {
    KesuNumber spaltensumme(0);
    bool gefunden = false;
    for (int32_t zeile = 1; zeile <= kLetzteZeile; ++zeile) {
        if (!lauf.steuerFall.hatFeld(spalte, lauf.lfdNr, zeile)) continue;
        spaltensumme += betrag(lauf, spalte, zeile);
        gefunden = true;
    }
    if (gefunden && lauf.steuerFall.hatFeld(summe, lauf.lfdNr, 1) && betrag(lauf, summe, 1) != spaltensumme) {
        melde(lauf, 0, fehlerNummer, summe);
    }
}

}  // namespace

void pruefeImmaterielleSummen(const Anlagelauf& lauf) {
    if (lauf.jahr < kImmaterielleAbJahr) return;
    const Anlagegruppe& gruppe = anlagegruppe(kImmaterielleGruppe);
    for (const ImmaterielleSumme& regel : kImmaterielleSummen) {
        const char* spalte = gruppe.betragsfelder[regel.spalte];
        const char* summe = gruppe.summenfelder[regel.spalte];
        pruefeSummeGegeben(lauf, spalte, summe, regel.fehlendeSumme);
        pruefeSummeExakt(lauf, spalte, summe, regel.abweichendeSumme);
    }
}

void pruefeSammelpostenGegenHauptvordruck(const Anlagelauf& lauf) {
    if (lauf.jahr < kSammelpostenAbJahr) return;
    const char* const anlageverzeichnis = "6017399";
    const char* const hauptvordruck = "6003302";
    const kesu::data::KESUSteuerFallBase& fall = lauf.steuerFall;
    if (!fall.hatFeld(anlageverzeichnis, lauf.lfdNr, 1) || !fall.hatFeld(hauptvordruck, lauf.lfdNr, 1)) return;
    // A copy: the case may answer every amount in the same place.
    const KesuNumber abschreibung = betrag(lauf, anlageverzeichnis, 1);
    if (abschreibung != betrag(lauf, hauptvordruck, 1)) melde(lauf, 1, 607846, hauptvordruck);
}

}  // namespace checkORLU
