/*
 * Turns the short terms of the main form's rules into calls of the shared helpers, filling in
 * block, year, instance and row from the context built once in the constructor. There are two
 * routes to the data: some terms read through the block with text keys, others ask the case object
 * passed in. The report shapes divide likewise between the block and the given sink. A rule
 * therefore has to choose its terms by route as well as by value type.
 */
#include "checks/rules/hauptvordruck/HauptvordruckBegriffe.h"

#include "base/NumberTexts.h"
#include "base/Strings.h"
#include "checks/FeldZugriff.h"
#include "checks/MeldeFehlerFeldDirekt.h"
#include "checks/Toleranz.h"
#include "checks/Vorhandensein.h"
#include "checks/rules/hauptvordruck/MeldeFehlerFeldlisteDirekt.h"
#include "hostapi/FehlerId.h"
#include "hostapi/FeldSchluesselListe.h"
#include "kesu/data/FehlerSammler.h"
#include "kesu/data/KESUSteuerFallBase.h"

namespace checkORLU::hauptvordruck {

using kesu::kesubasis::FehlerId;
using kesu::kesubasis::FeldSchluesselListe;
using kesu::kesubasis::RegelKennung;

// The main form's rules take the period's year as the period states it.
Durchlauf::Durchlauf(kesu::data::KESUSteuerFallBase& steuerFall, const OrdnungsBegriffSatz& satz,
                     const kesu::kesuplugin::Veranlagungszeitraum& veranlagungszeitraum,
                     kesu::data::FehlerSammler& fehlerSammler, int32_t& fehlerFlag, int32_t lfdNr)
    : lauf_(formularlauf(steuerFall, satz, veranlagungszeitraum.getText(), veranlagungszeitraum.getJahr(),
                         fehlerSammler, fehlerFlag, lfdNr)) {}

bool Durchlauf::vorhanden(const std::string& feldkennung, const std::string& zeile) const {
    return checkORLU::vorhanden(lauf_, feldkennung, zeile);
}

// Looks at row 01 of this instance only; the closing 1 is the number of keys that must be present.
bool Durchlauf::einesVorhanden(const SchluesselListe& liste) const {
    return einesVorhandenGleich(liste, lauf_.block, lauf_.jahrText, "01", lauf_.lfdNrText, 1);
}

bool Durchlauf::hat(const std::string& feldkennung) const { return checkORLU::hat(lauf_, feldkennung); }

// Instance 1 whatever instance the pass is on, so a rule on a later form can still consult the
// first one.
bool Durchlauf::hat1(const std::string& feldkennung) const { return lauf_.steuerFall.hatFeld(feldkennung, 1, 1); }

double Durchlauf::v(const std::string& feldkennung, const std::string& zeile) const {
    return wert(lauf_, feldkennung, zeile);
}

Betrag Durchlauf::b(const std::string& feldkennung, const std::string& zeile) const {
    return betrag(lauf_, feldkennung, zeile);
}

KesuNumber Durchlauf::n(const std::string& feldkennung) const { return zahl(lauf_, feldkennung); }

std::string Durchlauf::s(const std::string& feldkennung, const std::string& zeile) const {
    return holeTextwert(lauf_.block, lauf_.jahrText, feldkennung, zeile, lauf_.lfdNrText);
}

// The found flag is required by the call but dropped here, so a rule that must tell a missing
// field from an empty text has to ask hat as well.
std::string Durchlauf::t(const std::string& feldkennung) const {
    bool gefunden = false;
    return lauf_.steuerFall.getFeldWert(gefunden, feldkennung, lauf_.lfdNr, 1);
}

std::string Durchlauf::t1(const std::string& feldkennung) const {
    bool gefunden = false;
    return lauf_.steuerFall.getFeldWert(gefunden, feldkennung, 1, 1);
}

// The list text is parsed anew on each call, so callers pass plain ";"-separated keys and can
// append a year's extra keys beforehand.
bool Durchlauf::keinesVon(const std::string& listenText) const {
    return nichtAngegeben(lauf_.steuerFall, FeldSchluesselListe(listenText), lauf_.lfdNr, 1);
}

bool Durchlauf::einesVon(const std::string& listenText) const {
    return angegeben(lauf_.steuerFall, FeldSchluesselListe(listenText), lauf_.lfdNr, 1);
}

// True for a mixture only: with three keys, one or two given count as partly, none or all three do
// not.
bool Durchlauf::teilweise(const std::string& listenText) const {
    return teilweiseAngegeben(lauf_.steuerFall, FeldSchluesselListe(listenText), lauf_.lfdNr, 1);
}

bool Durchlauf::teilweise1(const std::string& listenText) const {
    return teilweiseAngegeben(lauf_.steuerFall, FeldSchluesselListe(listenText), 1, 1);
}

// The flag is set by hand because the block's report call does not receive it; K and N pass the
// whole context to meldeFeld instead.
void Durchlauf::L(uint32_t fehlerNummer, const std::string& feldkennung, const std::string& zeile) const {
    lauf_.fehlerFlag = 1;
    meldeFehlerFeldliste(lauf_.block, lauf_.jahrText, feldkennung, zeile, lauf_.lfdNrText, fehlerNummer, 0);
}

void Durchlauf::W(uint32_t fehlerNummer, const std::string& zeile) const {
    L(fehlerNummer, FeldSchluesselListe::WILDCARD, zeile);
}

void Durchlauf::K(uint32_t fehlerNummer, const std::string& feldkennung) const {
    meldeFeld(lauf_, RegelKennung(1), fehlerNummer, feldkennung);
}

void Durchlauf::K1(uint32_t fehlerNummer, const std::string& feldkennung) const {
    meldeFehlerFeldDirekt(lauf_.fehlerSammler, lauf_.fehlerFlag, RegelKennung(1), fehlerNummer, feldkennung, 1, 1);
}

void Durchlauf::N(uint32_t fehlerNummer, const std::string& regelName, const std::string& feldkennung) const {
    meldeFeld(lauf_, RegelKennung(regelName), fehlerNummer, feldkennung);
}

// Like L, sets the flag itself, as the sink helper has no access to it. The row is passed on as a
// number, which lets a rule report on row 0.
void Durchlauf::D(uint32_t fehlerNummer, const std::string& regelName, const std::string& feldkennung,
                  int32_t zeile) const {
    lauf_.fehlerFlag = 1;
    meldeFehlerFeldlisteDirekt(lauf_.fehlerSammler, RegelKennung(regelName), FehlerId(fehlerNummer),
                               FeldSchluesselListe(feldkennung), kesu::util::atolString(lauf_.lfdNrText), zeile, "");
}

// A default Betrag serves as the zero, so a remainder such as 0.0004 still counts as null.
bool istNull(const Betrag& x) { return annaehernd(Betrag(), x); }

SchluesselListe schluessel(const std::string& listenText) { return kesu::util::split(listenText, ";"); }

// An empty list gives 0, an absent field adds 0, and a key listed twice is counted twice.
Betrag summeV(const Durchlauf& d, const SchluesselListe& liste) {
    Betrag summe;
    for (const std::string& feldkennung : liste) summe = summe + d.b(feldkennung);
    return summe;
}

// Compares the whole text, case included; an empty list of texts gives false.
bool einerVon(const std::string& text, std::initializer_list<const char*> texte) {
    for (const char* erlaubt : texte) {
        if (text == erlaubt) return true;
    }
    return false;
}

}  // namespace checkORLU::hauptvordruck
