/*
 * Bundles what the rules need to check one form instance and walks a rule set's check over the
 * instances of a case. Reads and reports take two routes: vorhanden, wert, betrag and meldeListe
 * hand block, year, row and instance to the shared helpers as texts, while hat, zahl and meldeFeld
 * go to the case and sink references in the bundle with plain numbers. Both routes write to the
 * same error flag.
 */
#include "checks/rules/Formularlauf.h"

#include "base/NumberTexts.h"
#include "checks/FeldZugriff.h"
#include "checks/Feldwerte.h"
#include "checks/MeldeFehlerFeldDirekt.h"
#include "checks/Vorhandensein.h"
#include "kesu/data/KESUSteuerFallBase.h"
#include "kesu/kesubasis/VordruckId.h"

namespace checkORLU {

Formularlauf formularlauf(kesu::data::KESUSteuerFallBase& steuerFall, const OrdnungsBegriffSatz& satz,
                          const std::string& jahrText, int32_t jahr, kesu::data::FehlerSammler& fehlerSammler,
                          int32_t& fehlerFlag, int32_t lfdNr) {
    // Filled by position, so the order must match the struct's fields. jahrText and fehlerFlag are
    // held as references and must outlive the result; the instance text is its own string.
    return {steuerFall, fehlerSammler, satz.daten(), jahrText, jahr, fehlerFlag, lfdNr,
            lfdNrText(static_cast<uint32_t>(lfdNr))};
}

void fuerJedesOrluFormular(kesu::data::KESUSteuerFallBase& steuerFall, const OrdnungsBegriffSatz& satz,
                           const kesu::kesuplugin::Veranlagungszeitraum& veranlagungszeitraum,
                           kesu::data::FehlerSammler& fehlerSammler, int32_t& fehlerFlag, Formularpruefung pruefe) {
    const std::string& jahrText = veranlagungszeitraum.getText();
    const int32_t jahr = kesu::util::atoiString(jahrText);
    // The count is read once, before the first check: with 2 forms pruefe runs for lfdNr 1 and 2,
    // with 0 not at all.
    const int32_t anzahl = steuerFall.getVordruckAnzahl(kesu::kesubasis::VordruckId("ORLU"));
    for (int32_t lfdNr = 1; lfdNr <= anzahl; ++lfdNr) {
        pruefe(formularlauf(steuerFall, satz, jahrText, jahr, fehlerSammler, fehlerFlag, lfdNr));
    }
}

bool vorhanden(const Formularlauf& lauf, const std::string& feldkennung, const std::string& zeile) {
    return istVorhanden(lauf.block, lauf.jahrText, feldkennung, zeile, lauf.lfdNrText) == 1;
}

double wert(const Formularlauf& lauf, const std::string& feldkennung, const std::string& zeile) {
    return holeZahlwert(lauf.block, lauf.jahrText, feldkennung, zeile, lauf.lfdNrText);
}

Betrag betrag(const Formularlauf& lauf, const std::string& feldkennung, const std::string& zeile) {
    return holeBetrag(lauf.block, lauf.jahrText, feldkennung, zeile, lauf.lfdNrText);
}

bool hat(const Formularlauf& lauf, const std::string& feldkennung, int32_t zeile) {
    return lauf.steuerFall.hatFeld(feldkennung, lauf.lfdNr, zeile);
}

bool eineZeileHat(const Formularlauf& lauf, const std::string& feldkennung) {
    for (int32_t zeile = 1; zeile <= kLetzteZeile; ++zeile) {
        if (hat(lauf, feldkennung, zeile)) return true;
    }
    return false;
}

kesu::kesubasis::KesuNumber zahl(const Formularlauf& lauf, const std::string& feldkennung, int32_t zeile) {
    bool gefunden = false;
    // gefunden is dropped, so the result alone does not tell whether the field is held; hat
    // answers that.
    return lauf.steuerFall.getFeldZahl(gefunden, feldkennung, lauf.lfdNr, zeile);
}

void meldeListe(const Formularlauf& lauf, uint32_t fehlerNummer, std::initializer_list<const char*> feldkennungen) {
    // Set here because meldeFehlerFeldliste is not handed the flag; an empty key list sets it too.
    // The const lauf still allows the write, since the member is a reference.
    lauf.fehlerFlag = 1;
    for (const char* feldkennung : feldkennungen) {
        meldeFehlerFeldliste(lauf.block, lauf.jahrText, feldkennung, "01", lauf.lfdNrText, fehlerNummer, 0);
    }
}

void meldeFeld(const Formularlauf& lauf, const kesu::kesubasis::RegelKennung& code, uint32_t fehlerNummer,
               const std::string& feldkennung, int32_t zeile) {
    meldeFehlerFeldDirekt(lauf.fehlerSammler, lauf.fehlerFlag, code, fehlerNummer, feldkennung, lauf.lfdNr, zeile);
}

void meldeBenannt(const Formularlauf& lauf, const std::string& regelName, uint32_t fehlerNummer,
                  const std::string& feldkennung) {
    meldeFeld(lauf, kesu::kesubasis::RegelKennung(regelName), fehlerNummer, feldkennung);
}

}  // namespace checkORLU
