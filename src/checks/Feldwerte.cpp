/*
 * Reads one field of the current case as text and converts it, in two styles. The hole functions
 * return the value itself, so a result of 0 does not tell an absent field from a stored zero; the
 * lese functions return whether the field was there and pass the value out through a reference.
 * holeZahlwert, holeBetrag and holeGanzzahl64 look the field up by key, row and instance alone,
 * while holeGanzzahl and the lese functions take their text from holeTextwert with block and year
 * as well.
 */
#include "checks/Feldwerte.h"

#include "base/NumberTexts.h"
#include "checks/FeldZugriff.h"
#include "checks/Vorhandensein.h"

namespace checkORLU {

using kesu::util::atoiString;
using kesu::util::germanDecimalToDouble;
using kesu::util::germanNumberToInt64;

double holeZahlwert(BlockZeiger, const std::string&, const std::string& feldkennung, const std::string& zeile,
                    const std::string& lfdNr) {
    // A null pointer stands for a field that is not present, so it is tested before the text is
    // touched; an empty text is caught too and does not reach the conversion.
    const std::string* text = vorhandenerWert(feldkennung, zeile, lfdNr);
    return text == nullptr || text->empty() ? 0.0 : germanDecimalToDouble(*text);
}

Betrag holeBetrag(BlockZeiger, const std::string&, const std::string& feldkennung, const std::string& zeile,
                  const std::string& lfdNr) {
    const std::string* text = vorhandenerWert(feldkennung, zeile, lfdNr);
    return text == nullptr || text->empty() ? Betrag() : Betrag::ausText(*text);
}

int64_t holeGanzzahl64(BlockZeiger, const std::string&, const std::string& feldkennung, const std::string& zeile,
                       const std::string& lfdNr) {
    const std::string* text = vorhandenerWert(feldkennung, zeile, lfdNr);
    return text == nullptr || text->empty() ? 0 : germanNumberToInt64(*text);
}

int32_t holeGanzzahl(BlockZeiger block, const std::string& jahr, const std::string& feldkennung,
                     const std::string& zeile, const std::string& lfdNr) {
    const std::string text = holeTextwert(block, jahr, feldkennung, zeile, lfdNr);
    return text.empty() ? 0 : atoiString(text);
}

double holeZahlwertNr(BlockZeiger block, const std::string& jahr, const std::string& feldkennung, uint32_t lfdNr,
                      uint32_t zeile) {
    return holeZahlwert(block, jahr, feldkennung, zeilenText(static_cast<int32_t>(zeile)), lfdNrText(lfdNr));
}

bool leseZahlwert(BlockZeiger block, const std::string& jahr, const std::string& feldkennung,
                  const std::string& zeile, const std::string& lfdNr, double& ergebnis) {
    if (!vorhandenGleich(feldkennung, block, jahr, zeile, lfdNr, 1)) return false;
    // Reached only once the field counts as present, so a present text that is no number gives
    // true with 0, whereas an absent field gives false and keeps whatever the caller had preset.
    ergebnis = germanDecimalToDouble(holeTextwert(block, jahr, feldkennung, zeile, lfdNr));
    return true;
}

bool leseGanzzahl64(BlockZeiger block, const std::string& jahr, const std::string& feldkennung,
                    const std::string& zeile, const std::string& lfdNr, int64_t& ergebnis) {
    // Answers of 1 and above let the read go ahead; on 0 or less ergebnis keeps the caller's
    // value.
    if (istVorhanden(block, jahr, feldkennung, zeile, lfdNr) < 1) return false;
    ergebnis = germanNumberToInt64(holeTextwert(block, jahr, feldkennung, zeile, lfdNr));
    return true;
}

bool leseGanzzahl(BlockZeiger block, const std::string& jahr, const std::string& feldkennung,
                  const std::string& zeile, const std::string& lfdNr, int32_t& ergebnis) {
    if (!vorhandenGleich(feldkennung, block, jahr, zeile, lfdNr, 1)) return false;
    ergebnis = atoiString(holeTextwert(block, jahr, feldkennung, zeile, lfdNr));
    return true;
}

bool leseText(BlockZeiger block, const std::string& jahr, const std::string& feldkennung, const std::string& zeile,
              const std::string& lfdNr, std::string& ergebnis) {
    if (!vorhandenGleich(feldkennung, block, jahr, zeile, lfdNr, 1)) return false;
    ergebnis = holeTextwert(block, jahr, feldkennung, zeile, lfdNr);
    return true;
}

}  // namespace checkORLU
