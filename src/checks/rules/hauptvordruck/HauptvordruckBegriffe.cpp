#include "checks/rules/hauptvordruck/HauptvordruckBegriffe.h"

#include "base/Conversions.h"
#include "base/NumberTexts.h"
#include "base/Strings.h"
#include "checks/FeldZugriff.h"
#include "checks/Feldwerte.h"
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

Durchlauf::Durchlauf(kesu::data::KESUSteuerFallBase& steuerFall, const OrdnungsBegriffSatz& satz,
                     const kesu::kesuplugin::Veranlagungszeitraum& veranlagungszeitraum,
                     kesu::data::FehlerSammler& fehlerSammler, int32_t& fehlerFlag, int32_t lfdNr)
    : steuerFall_(steuerFall),
      block_(satz.daten()),
      jahrText_(veranlagungszeitraum.getText()),
      fehlerSammler_(fehlerSammler),
      fehlerFlag_(fehlerFlag),
      jahr_(veranlagungszeitraum.getJahr()),
      lfdNr_(lfdNr),
      lfdNrText_(kesu::util::padDigits(kesu::util::longToString(lfdNr), 5)) {}

bool Durchlauf::vorhanden(const std::string& feldkennung, const std::string& zeile) const {
    return istVorhanden(block_, jahrText_, feldkennung, zeile, lfdNrText_) == 1;
}

bool Durchlauf::einesVorhanden(const SchluesselListe& liste) const {
    return einesVorhandenGleich(liste, block_, jahrText_, "01", lfdNrText_, 1);
}

bool Durchlauf::hat(const std::string& feldkennung) const { return steuerFall_.hatFeld(feldkennung, lfdNr_, 1); }

bool Durchlauf::hat1(const std::string& feldkennung) const { return steuerFall_.hatFeld(feldkennung, 1, 1); }

double Durchlauf::v(const std::string& feldkennung, const std::string& zeile) const {
    return holeZahlwert(block_, jahrText_, feldkennung, zeile, lfdNrText_);
}

Betrag Durchlauf::b(const std::string& feldkennung, const std::string& zeile) const {
    return holeBetrag(block_, jahrText_, feldkennung, zeile, lfdNrText_);
}

KesuNumber Durchlauf::n(const std::string& feldkennung) const {
    bool gefunden = false;
    return steuerFall_.getFeldZahl(gefunden, feldkennung, lfdNr_, 1);
}

std::string Durchlauf::s(const std::string& feldkennung, const std::string& zeile) const {
    return holeTextwert(block_, jahrText_, feldkennung, zeile, lfdNrText_);
}

std::string Durchlauf::t(const std::string& feldkennung) const {
    bool gefunden = false;
    return steuerFall_.getFeldWert(gefunden, feldkennung, lfdNr_, 1);
}

std::string Durchlauf::t1(const std::string& feldkennung) const {
    bool gefunden = false;
    return steuerFall_.getFeldWert(gefunden, feldkennung, 1, 1);
}

bool Durchlauf::keinesVon(const std::string& listenText) const {
    return nichtAngegeben(steuerFall_, FeldSchluesselListe(listenText), lfdNr_, 1);
}

bool Durchlauf::einesVon(const std::string& listenText) const {
    return angegeben(steuerFall_, FeldSchluesselListe(listenText), lfdNr_, 1);
}

bool Durchlauf::teilweise(const std::string& listenText) const {
    return teilweiseAngegeben(steuerFall_, FeldSchluesselListe(listenText), lfdNr_, 1);
}

bool Durchlauf::teilweise1(const std::string& listenText) const {
    return teilweiseAngegeben(steuerFall_, FeldSchluesselListe(listenText), 1, 1);
}

void Durchlauf::L(uint32_t fehlerNummer, const std::string& feldkennung, const std::string& zeile) const {
    fehlerFlag_ = 1;
    meldeFehlerFeldliste(block_, jahrText_, feldkennung, zeile, lfdNrText_, fehlerNummer, 0);
}

void Durchlauf::W(uint32_t fehlerNummer, const std::string& zeile) const {
    L(fehlerNummer, FeldSchluesselListe::WILDCARD, zeile);
}

void Durchlauf::K(uint32_t fehlerNummer, const std::string& feldkennung) const {
    feldFehler(RegelKennung(1), fehlerNummer, feldkennung, lfdNr_);
}

void Durchlauf::K1(uint32_t fehlerNummer, const std::string& feldkennung) const {
    feldFehler(RegelKennung(1), fehlerNummer, feldkennung, 1);
}

void Durchlauf::N(uint32_t fehlerNummer, const std::string& regelName, const std::string& feldkennung) const {
    feldFehler(RegelKennung(regelName), fehlerNummer, feldkennung, lfdNr_);
}

void Durchlauf::D(uint32_t fehlerNummer, const std::string& regelName, const std::string& feldkennung,
                  int32_t zeile) const {
    fehlerFlag_ = 1;
    meldeFehlerFeldlisteDirekt(fehlerSammler_, RegelKennung(regelName), FehlerId(fehlerNummer),
                               FeldSchluesselListe(feldkennung), kesu::util::atolString(lfdNrText_), zeile, "");
}

void Durchlauf::feldFehler(const RegelKennung& code, uint32_t fehlerNummer, const std::string& feldkennung,
                           int32_t lfdNr) const {
    fehlerFlag_ = 1;
    fehlerSammler_.addFeldFehler(code, FehlerId(fehlerNummer), 0, feldkennung, lfdNr, 1, "");
}

bool istNull(const Betrag& x) { return annaehernd(Betrag(), x); }

SchluesselListe schluessel(const std::string& listenText) { return kesu::util::split(listenText, ";"); }

Betrag summeV(const Durchlauf& d, const SchluesselListe& liste) {
    Betrag summe;
    for (const std::string& feldkennung : liste) summe = summe + d.b(feldkennung);
    return summe;
}

bool einerVon(const std::string& text, std::initializer_list<const char*> texte) {
    for (const char* erlaubt : texte) {
        if (text == erlaubt) return true;
    }
    return false;
}

}  // namespace checkORLU::hauptvordruck
