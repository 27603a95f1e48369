#pragma once
// The host's tax case, as the validation request hands it to the plug-in.
#include <cstdint>
#include <string>

#include "hostapi/FeldSchluessel.h"
#include "hostapi/Unterfallart.h"
#include "kesu/data/DatenLieferant.h"
#include "kesu/data/FeldIterator.h"
#include "kesu/data/Forward.h"
#include "kesu/data/OrdnungsBegriff.h"
#include "kesu/kesubasis/KesuNumber.h"
#include "kesu/kesubasis/VordruckId.h"

namespace kesu::util {
class KesuDate;
}

namespace kesu::data {

// A field value is addressed by its seven-character Feldkennung, its form
// instance (lfdNr, from 1) and its row (from 1).
class KESUSteuerFallBase {
public:
    virtual ~KESUSteuerFallBase() = default;

    // Stores the value at the key's address, creating the field when absent.
    virtual void setFeldWert(const kesubasis::FeldSchluessel& schluessel, const std::string& wert,
                             bool ueberschreiben) = 0;
    // An absent field reads as the empty text, with gefunden false.
    virtual const std::string& getFeldWert(bool& gefunden, const std::string& feldkennung, int32_t lfdNr,
                                           int32_t zeile) const = 0;
    // The field's amount.
    virtual const kesubasis::KesuNumber& getFeldZahl(bool& gefunden, const std::string& feldkennung,
                                                     int32_t lfdNr, int32_t zeile) const = 0;
    virtual bool hatFeld(const char* feldkennung, int32_t lfdNr, int32_t zeile) const = 0;
    virtual bool hatFeld(int32_t qualifier, const std::string& feldkennung, int32_t lfdNr, int32_t zeile) const = 0;
    virtual bool hatFeld(const std::string& feldkennung, int32_t lfdNr, int32_t zeile) const = 0;
    virtual bool hatVordruck(const kesubasis::VordruckId& vordruck, int32_t art) const = 0;
    // 0 when the case has no form of that id.
    virtual int32_t getVordruckAnzahl(const kesubasis::VordruckId& vordruck) const = 0;
    // Owned by the case; callers never delete it.
    virtual FeldIterator* getFeldIterator() = 0;
    // The case keeps a copy.
    virtual void setOrdnungsBegriff(const OrdnungsBegriffDaten& daten) = 0;
    virtual std::string getVorsatzCode() const = 0;
    virtual DatenLieferant getDatenLieferant() const = 0;
    // True with a new date that the caller deletes; false leaves datum alone.
    virtual bool getZeitstempel1(util::KesuDate*& datum) const = 0;
    virtual bool getZeitstempel2(util::KesuDate*& datum) const = 0;
    virtual std::string getVorsatzText1() const = 0;
    virtual std::string getVorsatzText2() const = 0;
    virtual std::string getCopyright() const = 0;
    virtual kesuplugin::Unterfallart getUnterfallart() const = 0;
    virtual std::string getVorsatzText3() const = 0;
    virtual int32_t getVorsatzNummer() const = 0;
    virtual std::string getVorsatzText4() const = 0;
    virtual const std::string& getVorsatzText5() const = 0;
    // 1 send without signature, 2 send with authentication.
    virtual int32_t getVorgang() const = 0;
    virtual std::string getKennbuchstabe() const = 0;
    virtual std::string getLangtext() const = 0;
    virtual std::string getVorsatzText6() const = 0;
    virtual std::string getAdresseRueckuebermittlung() const = 0;
    virtual const std::string& getJaNeinText() const = 0;
    virtual std::string getVorsatzText7() const = 0;

    // Read directly by the plug-in: the case's Ordnungsbegriff parts (part 1
    // the tax number) and the short text of the header record.
    OrdnungsBegriffTeile ordnungsBegriffTeile;
    std::string kurztext;
};

// A case of a declaration; some checks run only on this kind.
class KESUErklSteuerFall : public KESUSteuerFallBase {};

// The host's list functions see the case under this name.
using SteuerFallFeldWerte = KESUSteuerFallBase;

}  // namespace kesu::data
