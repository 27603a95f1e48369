/*
 * Turns text addresses into numeric ones and reads, tests, writes or reports against the case and
 * the error sink of the running check. Neither is passed in: fall() and sammler() look them up on
 * each call and throw when there is none, so the field operations work only inside a check run.
 * Writes all end in the longest setzeWert, and the text getters all go through holeWert. Callers
 * name the row before the form instance, while the case and the sink take the instance first, so
 * the two change places here.
 */
#include "checks/FeldZugriff.h"

#include <stdexcept>

#include "base/Conversions.h"
#include "base/NumberTexts.h"
#include "checks/AktuellerFall.h"
#include "hostapi/FehlerId.h"
#include "hostapi/FeldSchluessel.h"
#include "hostapi/FeldSchluesselListe.h"
#include "hostapi/RegelKennung.h"
#include "kesu/data/FehlerSammler.h"
#include "kesu/data/KESUSteuerFallBase.h"

namespace checkORLU {
namespace {

using kesu::util::atolString;

// Outside a check run there is no case; fail loudly instead of dereferencing null.
kesu::data::KESUSteuerFallBase& fall() {
    kesu::data::KESUSteuerFallBase* steuerFall = aktuellerSteuerFall();
    if (steuerFall == nullptr) throw std::logic_error("checkORLU: field access outside a check run");
    return *steuerFall;
}

// Separate from fall(), because a report needs the sink but not the case.
kesu::data::FehlerSammler& sammler() {
    kesu::data::FehlerSammler* fehlerSammler = aktuellerFehlerSammler();
    if (fehlerSammler == nullptr) throw std::logic_error("checkORLU: report outside a check run");
    return *fehlerSammler;
}

int32_t mitPlatzhalter(const std::string& text, const char* platzhalter) {
    return text == platzhalter ? -1 : atolString(text);
}

}  // namespace

// Built directly: the rules ask every row of a form, and each asked row
// needs its text.
std::string zeilenText(int32_t zeile) {
    // The braces list two characters, not a count and a character: 7 gives "07" and 42 gives "42".
    // Rows outside 0 to 99 take the general way below.
    if (zeile >= 0 && zeile <= 99) return {static_cast<char>('0' + zeile / 10), static_cast<char>('0' + zeile % 10)};
    return kesu::util::padNumber(kesu::util::intToString(zeile), 2);
}

std::string lfdNrText(uint32_t lfdNr) { return kesu::util::padLeft(kesu::util::ulongToString(lfdNr), 5, '0'); }

void setzeWert(BlockZeiger, const std::string&, const std::string& feldkennung, const std::string& zeile,
               const std::string& lfdNr, const std::string&, const std::string&, const std::string& wert,
               const std::string&, const std::string&, const std::string&, const std::string&) {
    // Row "03" of form instance "00001" becomes the key (feldkennung, 1, 3); swapping the two
    // numbers would still compile and address another field.
    fall().setFeldWert(kesu::kesubasis::FeldSchluessel(feldkennung, atolString(lfdNr), atolString(zeile)), wert,
                       true);
}

void setzeWert(BlockZeiger block, const std::string& jahr, const std::string& feldkennung,
               const std::string& zeile, const std::string& lfdNr, const std::string& formular,
               const std::string& format, const std::string& wert, const std::string& text1,
               const std::string& text2, const std::string& text3) {
    // The added empty text selects the overload above; without it the call would be this function
    // again.
    setzeWert(block, jahr, feldkennung, zeile, lfdNr, formular, format, wert, text1, text2, text3, "");
}

void fuegeWertEin(BlockZeiger block, const std::string& jahr, const std::string& feldkennung,
                  const std::string& zeile, const std::string& lfdNr, const std::string& formular,
                  const std::string& format, const std::string& wert) {
    setzeWert(block, jahr, feldkennung, zeile, lfdNr, formular, format, wert, "", "", "", "");
}

// Returns a reference to the text the case holds. Use holeTextwert for a value that must outlast a
// later write to the field.
const std::string& holeWert(const std::string& feldkennung, const std::string& zeile, const std::string& lfdNr) {
    // Required by getFeldWert but dropped, so an absent field and an empty one look alike here;
    // vorhandenerWert keeps them apart.
    bool gefunden = false;
    return fall().getFeldWert(gefunden, feldkennung, atolString(lfdNr), atolString(zeile));
}

// Returning by value makes the copy that separates the caller's text from the case.
std::string holeTextwert(BlockZeiger, const std::string&, const std::string& feldkennung, const std::string& zeile,
                         const std::string& lfdNr) {
    return holeWert(feldkennung, zeile, lfdNr);
}

void holeTextwert(BlockZeiger block, const std::string& jahr, const std::string& feldkennung,
                  const std::string& zeile, const std::string& lfdNr, std::string& ziel) {
    ziel = holeTextwert(block, jahr, feldkennung, zeile, lfdNr);
}

// A present but empty field gives a pointer to an empty text, not null, so callers have to test
// for both.
const std::string* vorhandenerWert(const std::string& feldkennung, const std::string& zeile,
                                   const std::string& lfdNr) {
    bool gefunden = false;
    // Must stay a reference: the address is returned, and a local copy would be gone by then.
    const std::string& wert = fall().getFeldWert(gefunden, feldkennung, atolString(lfdNr), atolString(zeile));
    return gefunden ? &wert : nullptr;
}

bool feldVorhanden(const std::string& feldkennung, const std::string& zeile, const std::string& lfdNr) {
    return fall().hatFeld(0, feldkennung, atolString(lfdNr), atolString(zeile));
}

bool meldeFehlerFeldliste(BlockZeiger, const std::string&, const std::string& schluesselListe,
                          const std::string& zeile, const std::string& lfdNr, uint32_t fehlerNummer, int32_t) {
    // The placeholders become -1 before the report; any other text is read as a number.
    const int32_t lfdNummer = mitPlatzhalter(lfdNr, "?????");
    const int32_t zeilenNummer = mitPlatzhalter(zeile, "??");
    const kesu::kesubasis::FeldSchluesselListe liste(schluesselListe);
    return sammler().addFeldlistenFehler(kesu::kesubasis::RegelKennung(1), kesu::kesubasis::FehlerId(fehlerNummer),
                                         liste, 0, lfdNummer, zeilenNummer, "");
}

// The list report's counterpart for one key: the key goes to the sink as text, without a
// FeldSchluesselListe, and both numbers come straight from atolString.
bool meldeFehlerFeld(BlockZeiger, const std::string&, const std::string& feldkennung, const std::string& zeile,
                     const std::string& lfdNr, uint32_t fehlerNummer) {
    return sammler().addFeldFehler(kesu::kesubasis::RegelKennung(1), kesu::kesubasis::FehlerId(fehlerNummer), 0,
                                   feldkennung, atolString(lfdNr), atolString(zeile), "");
}

}  // namespace checkORLU
