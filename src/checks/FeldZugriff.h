#pragma once
// Field access of the rule helpers: reading, testing and writing values of the
// current case by a text address, and the two report shapes of the rule sets.
//
// An address is a field key ("6000101"), a row text ("01") and a form-instance
// text ("00001"); row and form instance are read with atolString, so a text
// that is no number addresses 0. The block and the period text that most
// operations take first are context for the callers and never read here.
#include <cstdint>
#include <string>

#include "checks/BlockZeiger.h"

namespace checkORLU {

// The last row of a form instance; rows run from 1.
constexpr int32_t kLetzteZeile = 99;

// The address texts of a row ("01") and of a form instance ("00001").
std::string zeilenText(int32_t zeile);
std::string lfdNrText(uint32_t lfdNr);

// Writes the value into the current case, creating the field when absent.
// Form name, format code and the further texts are not read.
void setzeWert(BlockZeiger block, const std::string& jahr, const std::string& feldkennung,
               const std::string& zeile, const std::string& lfdNr, const std::string& formular,
               const std::string& format, const std::string& wert, const std::string& text1,
               const std::string& text2, const std::string& text3, const std::string& text4);
void setzeWert(BlockZeiger block, const std::string& jahr, const std::string& feldkennung,
               const std::string& zeile, const std::string& lfdNr, const std::string& formular,
               const std::string& format, const std::string& wert, const std::string& text1,
               const std::string& text2, const std::string& text3);
// setzeWert without the further texts.
void fuegeWertEin(BlockZeiger block, const std::string& jahr, const std::string& feldkennung,
                  const std::string& zeile, const std::string& lfdNr, const std::string& formular,
                  const std::string& format, const std::string& wert);

// The value text as the case holds it; the empty text for an absent field.
const std::string& holeWert(const std::string& feldkennung, const std::string& zeile, const std::string& lfdNr);
// A copy of holeWert's text, returned or assigned to ziel.
std::string holeTextwert(BlockZeiger block, const std::string& jahr, const std::string& feldkennung,
                         const std::string& zeile, const std::string& lfdNr);
void holeTextwert(BlockZeiger block, const std::string& jahr, const std::string& feldkennung,
                  const std::string& zeile, const std::string& lfdNr, std::string& ziel);

// The value text of a present field, null for an absent one: presence and
// value from one lookup.
const std::string* vorhandenerWert(const std::string& feldkennung, const std::string& zeile,
                                   const std::string& lfdNr);

// The field exists in the current case (it may hold the empty text).
bool feldVorhanden(const std::string& feldkennung, const std::string& zeile, const std::string& lfdNr);

// List report to the current sink: rule code 1, the keys of schluesselListe
// ("6000023;6000024", or "???????" for no particular field), the form instance
// and the row, where "?????" and "??" stand for any (-1). The last argument
// is not read. Returns the sink's answer. The error flag is the caller's.
bool meldeFehlerFeldliste(BlockZeiger block, const std::string& jahr, const std::string& schluesselListe,
                          const std::string& zeile, const std::string& lfdNr, uint32_t fehlerNummer,
                          int32_t unbenutzt);
// Field report to the current sink: rule code 1, one key. No wildcards here:
// "??" addresses row 0.
bool meldeFehlerFeld(BlockZeiger block, const std::string& jahr, const std::string& feldkennung,
                     const std::string& zeile, const std::string& lfdNr, uint32_t fehlerNummer);

}  // namespace checkORLU
