#pragma once
// An in-memory tax case for the host stand-in and for tests: field values by
// address, form counts and header values set directly, and a record of every
// value the plug-in writes.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "kesu/data/KESUSteuerFallBase.h"

namespace kesu::data {

// The header values of a case; empty time stamps mean the case has none.
struct VorsatzWerte {
    std::string code;
    int32_t nummer = 0;
    int32_t vorgang = 0;
    std::string kennbuchstabe;
    std::string jaNeinText;
    std::string text1, text2, text3, text4, text5, text6, text7;
    std::string copyright;
    std::string langtext;
    std::string adresseRueckuebermittlung;
    std::string zeitstempel1;  // "DD.MM.YYYY HH:MM:SS"
    std::string zeitstempel2;
};

// One call of setFeldWert, in call order.
struct GeschriebenerWert {
    std::string feldkennung;
    int32_t qualifier = 0;
    int32_t lfdNr = 0;
    int32_t zeile = 0;
    std::string wert;
};

// The address of a field value; the qualifier -1 is kept as 0.
struct FeldAdresse {
    std::string feldkennung;
    int32_t lfdNr = 0;
    int32_t zeile = 0;
    int32_t qualifier = 0;
    bool operator<(const FeldAdresse& other) const {
        return std::tie(feldkennung, lfdNr, zeile, qualifier) <
               std::tie(other.feldkennung, other.lfdNr, other.zeile, other.qualifier);
    }
};

struct FeldEintrag {
    std::string wert;
    // Read on the first getFeldZahl, so writing a text costs no conversion;
    // 0 when the text is no number.
    mutable std::optional<kesubasis::KesuNumber> zahl;
};

using FeldWerte = std::map<FeldAdresse, FeldEintrag>;

// Basis is KESUErklSteuerFall for a declaration, KESUSteuerFallBase for a
// case of no particular kind.
template <class Basis>
class SpeicherSteuerFallAuf : public Basis {
public:
    SpeicherSteuerFallAuf();

    // Set up the case; nothing of this is recorded as written.
    void setzeFeld(const std::string& feldkennung, int32_t lfdNr, int32_t zeile, const std::string& wert);
    void setzeVordruckAnzahl(const std::string& vordruck, int32_t anzahl);
    void setzeUnterfallart(const kesuplugin::Unterfallart& unterfallart) { unterfallart_ = unterfallart; }
    VorsatzWerte vorsatz;
    DatenLieferant datenLieferant;

    // What the plug-in wrote.
    const std::vector<GeschriebenerWert>& geschriebeneWerte() const { return geschrieben_; }
    const std::optional<OrdnungsBegriffDaten>& gesetzterOrdnungsBegriff() const { return ordnungsBegriff_; }
    // Field lookups of the plug-in since construction: every address looked up
    // through the case and every value read during a field walk.
    uint64_t feldZugriffe() const { return feldZugriffe_; }
    // The value now held at the address, if any.
    std::optional<std::string> wert(const std::string& feldkennung, int32_t lfdNr, int32_t zeile) const;

    void setFeldWert(const kesubasis::FeldSchluessel& schluessel, const std::string& wert,
                     bool ueberschreiben) override;
    const std::string& getFeldWert(bool& gefunden, const std::string& feldkennung, int32_t lfdNr,
                                   int32_t zeile) const override;
    const kesubasis::KesuNumber& getFeldZahl(bool& gefunden, const std::string& feldkennung, int32_t lfdNr,
                                             int32_t zeile) const override;
    bool hatFeld(const char* feldkennung, int32_t lfdNr, int32_t zeile) const override;
    bool hatFeld(int32_t qualifier, const std::string& feldkennung, int32_t lfdNr, int32_t zeile) const override;
    bool hatFeld(const std::string& feldkennung, int32_t lfdNr, int32_t zeile) const override;
    bool hatVordruck(const kesubasis::VordruckId& vordruck, int32_t art) const override;
    int32_t getVordruckAnzahl(const kesubasis::VordruckId& vordruck) const override;
    FeldIterator* getFeldIterator() override;
    void setOrdnungsBegriff(const OrdnungsBegriffDaten& daten) override { ordnungsBegriff_ = daten; }
    std::string getVorsatzCode() const override { return vorsatz.code; }
    DatenLieferant getDatenLieferant() const override { return datenLieferant; }
    bool getZeitstempel1(util::KesuDate*& datum) const override;
    bool getZeitstempel2(util::KesuDate*& datum) const override;
    std::string getVorsatzText1() const override { return vorsatz.text1; }
    std::string getVorsatzText2() const override { return vorsatz.text2; }
    std::string getCopyright() const override { return vorsatz.copyright; }
    kesuplugin::Unterfallart getUnterfallart() const override { return unterfallart_; }
    std::string getVorsatzText3() const override { return vorsatz.text3; }
    int32_t getVorsatzNummer() const override { return vorsatz.nummer; }
    std::string getVorsatzText4() const override { return vorsatz.text4; }
    const std::string& getVorsatzText5() const override { return vorsatz.text5; }
    int32_t getVorgang() const override { return vorsatz.vorgang; }
    std::string getKennbuchstabe() const override { return vorsatz.kennbuchstabe; }
    std::string getLangtext() const override { return vorsatz.langtext; }
    std::string getVorsatzText6() const override { return vorsatz.text6; }
    std::string getAdresseRueckuebermittlung() const override { return vorsatz.adresseRueckuebermittlung; }
    const std::string& getJaNeinText() const override { return vorsatz.jaNeinText; }
    std::string getVorsatzText7() const override { return vorsatz.text7; }

private:
    const FeldEintrag* finde(int32_t qualifier, const std::string& feldkennung, int32_t lfdNr,
                             int32_t zeile) const;
    void speichere(const FeldAdresse& adresse, const std::string& wert);

    FeldWerte felder_;
    std::map<std::string, int32_t> vordrucke_;
    kesuplugin::Unterfallart unterfallart_;
    std::vector<GeschriebenerWert> geschrieben_;
    std::optional<OrdnungsBegriffDaten> ordnungsBegriff_;
    std::vector<std::unique_ptr<FeldIterator>> iteratoren_;
    mutable uint64_t feldZugriffe_ = 0;
};

extern template class SpeicherSteuerFallAuf<KESUErklSteuerFall>;
extern template class SpeicherSteuerFallAuf<KESUSteuerFallBase>;

// A declaration case: the plug-in's downcast to KESUErklSteuerFall succeeds.
using SpeicherSteuerFall = SpeicherSteuerFallAuf<KESUErklSteuerFall>;
// A case that is not a declaration.
using SpeicherSteuerFallBasis = SpeicherSteuerFallAuf<KESUSteuerFallBase>;

}  // namespace kesu::data
