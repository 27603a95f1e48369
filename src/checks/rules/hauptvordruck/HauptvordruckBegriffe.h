#pragma once
// The terms that the main form's rules are written in: one pass over one form
// instance with its field tests and values (present, has, v, n, s, t), the
// report shapes (L, W, K, K1, N, D), the year gates and the rows of checks.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "checks/Betrag.h"
#include "checks/Jahre.h"
#include "checks/OrdnungsBegriffSatz.h"
#include "checks/SchluesselListe.h"
#include "checks/rules/Formularlauf.h"
#include "hostapi/RegelKennung.h"
#include "hostapi/Veranlagungszeitraum.h"
#include "kesu/data/Forward.h"
#include "kesu/kesubasis/KesuNumber.h"

namespace checkORLU::hauptvordruck {

using kesu::kesubasis::KesuNumber;

// One pass of the rules over one form instance: the shared per-instance
// context with the terms of this rule set. Field tests without a row address
// row 01 of the instance. Every report shape sets the error flag to 1 before
// it reports.
class Durchlauf {
public:
    Durchlauf(kesu::data::KESUSteuerFallBase& steuerFall, const OrdnungsBegriffSatz& satz,
              const kesu::kesuplugin::Veranlagungszeitraum& veranlagungszeitraum,
              kesu::data::FehlerSammler& fehlerSammler, int32_t& fehlerFlag, int32_t lfdNr);

    int32_t jahr() const { return lauf_.jahr; }
    int32_t lfdNr() const { return lauf_.lfdNr; }
    kesu::data::KESUSteuerFallBase& steuerFall() const { return lauf_.steuerFall; }

    // present: the current case holds the field (istVorhanden).
    bool vorhanden(const std::string& feldkennung, const std::string& zeile = "01") const;
    // At least one key of the list present (einesVorhandenGleich with 1).
    bool einesVorhanden(const SchluesselListe& liste) const;
    // has, has1: the case argument holds the field at this instance, at instance 1.
    bool hat(const std::string& feldkennung) const;
    bool hat1(const std::string& feldkennung) const;
    // The value as a double, 0 when absent or empty (holeZahlwert).
    double v(const std::string& feldkennung, const std::string& zeile = "01") const;
    // The same as the decimal of its text, for tolerance comparisons.
    Betrag b(const std::string& feldkennung, const std::string& zeile = "01") const;
    // The exact amount the case argument answers.
    KesuNumber n(const std::string& feldkennung) const;
    // The text through the current case (holeTextwert).
    std::string s(const std::string& feldkennung, const std::string& zeile = "01") const;
    // The text the case argument answers, at this instance and at instance 1.
    std::string t(const std::string& feldkennung) const;
    std::string t1(const std::string& feldkennung) const;
    // none of, some of, partly: the host's counts over a ";"-separated key
    // list at this instance, row 1, on the case argument.
    bool keinesVon(const std::string& listenText) const;
    bool einesVon(const std::string& listenText) const;
    bool teilweise(const std::string& listenText) const;
    // The same at instance 1.
    bool teilweise1(const std::string& listenText) const;

    // L: list report (rule code 1) on one key, this instance, the row given.
    void L(uint32_t fehlerNummer, const std::string& feldkennung, const std::string& zeile = "01") const;
    // W: list report on "???????", no particular field.
    void W(uint32_t fehlerNummer, const std::string& zeile) const;
    // K, K1: field report (rule code 1) to the sink argument, row 1, this instance or instance 1.
    void K(uint32_t fehlerNummer, const std::string& feldkennung) const;
    void K1(uint32_t fehlerNummer, const std::string& feldkennung) const;
    // N: field report with a rule name.
    void N(uint32_t fehlerNummer, const std::string& regelName, const std::string& feldkennung) const;
    // D: list report with a rule name, through meldeFehlerFeldlisteDirekt.
    void D(uint32_t fehlerNummer, const std::string& regelName, const std::string& feldkennung,
           int32_t zeile = 1) const;

private:
    Formularlauf lauf_;
};

// x within 0.001 of 0.
bool istNull(const Betrag& x);
// The keys of a ";"-separated list text, in order.
SchluesselListe schluessel(const std::string& listenText);
// 0 plus v of each key, in list order, as decimals.
Betrag summeV(const Durchlauf& d, const SchluesselListe& liste);
// The text is one of the given ones.
bool einerVon(const std::string& text, std::initializer_list<const char*> texte);

// One check of a rule set: its error number (0 where the check takes its
// numbers from a table of its own by year), its years and its condition with
// the reports.
struct Pruefung {
    uint32_t fehlerNummer;
    Jahre jahre;
    void (*pruefe)(const Durchlauf& d, uint32_t fehlerNummer);
};
constexpr uint32_t NACH_JAHR = 0;

// The checks in order, each in its years.
template <std::size_t N>
void pruefeAlle(const Pruefung (&pruefungen)[N], const Durchlauf& d) {
    for (const Pruefung& pruefung : pruefungen) {
        if (pruefung.jahre.enthaelt(d.jahr())) pruefung.pruefe(d, pruefung.fehlerNummer);
    }
}

// The row of a by-year table whose years hold the given one, or null.
template <class Zeile, std::size_t N>
const Zeile* nachJahr(const Zeile (&tabelle)[N], int32_t jahr) {
    for (const Zeile& zeile : tabelle) {
        if (zeile.jahre.enthaelt(jahr)) return &zeile;
    }
    return nullptr;
}

}  // namespace checkORLU::hauptvordruck
