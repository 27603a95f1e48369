/*
 * Carries a field's metadata between the service that looks it up and the code that reads it. The
 * service writes through the setters and the reader uses the getters, so neither depends on the
 * concrete class. Period and format come back as pointers because they can be absent; texts come
 * back as copies and numbers as plain values, with no separate sign for a value that was never
 * set.
 */
#pragma once
// The metadata of one field, filled by the field-information service.
#include <cstdint>
#include <string>

#include "kesu/kesuplugin/iface/IFeldFormat.h"
#include "kesu/kesuplugin/iface/IVeranlagungszeitraum.h"

// The insertion code of a field.
enum kesu_eingef_kennzahl_t {
    // Zero stands for no insertion code, so a zero-initialised value means none.
    KESU_EINGEF_KZ_KEINE = 0,
    KESU_EINGEF_KZ_P = 1,
    KESU_EINGEF_KZ_J = 2,
    KESU_EINGEF_KZ_E = 3,
    KESU_EINGEF_KZ_S = 4,
};

namespace kesu::kesuplugin::iface {

class IKennzahlMetaInformation {
public:
    // Null when no period was set.
    virtual const IVeranlagungszeitraum* getVeranlagungszeitraum() const = 0;
    // Returned by value like the other texts here, so a result already fetched stays unchanged
    // when the setter is called again.
    virtual std::string getFeldName() const = 0;
    virtual uint32_t getLfdNrVordruck() const = 0;
    virtual std::string getSachbereich() const = 0;
    virtual std::string getUntersachbereich() const = 0;
    virtual std::string getKennzahl() const = 0;
    // Null when no format is held.
    virtual const IFeldFormat* getFormat() const = 0;
    virtual bool getHatFuehrende0() const = 0;
    virtual std::string getSonderDruck() const = 0;
    // Signed, whereas the neighbouring counts and indexes are unsigned; comparing them directly
    // would convert a negative length into a large positive number.
    virtual int32_t getMaxLaenge() const = 0;
    virtual kesu_eingef_kennzahl_t getEingefKZ() const = 0;
    virtual uint32_t getMaxMZI() const = 0;
    virtual uint32_t getZeilenindex() const = 0;
    virtual std::string getVordruckName() const = 0;
    // Can only be read through this interface; getZusatzflag2 has a matching setter.
    virtual bool getZusatzflag1() const = 0;
    virtual bool getZusatzflag2() const = 0;
    virtual void setVeranlagungszeitraum(const IVeranlagungszeitraum& zeitraum) = 0;
    virtual void setFeldName(const std::string& feldName) = 0;
    virtual void setLfdNrVordruck(uint32_t lfdNrVordruck) = 0;
    virtual void setSachbereich(const std::string& sachbereich) = 0;
    virtual void setUntersachbereich(const std::string& untersachbereich) = 0;
    virtual void setKennzahl(const std::string& kennzahl) = 0;
    // Keeps a copy of the format.
    virtual void setFormat(const IFeldFormat& format) = 0;
    virtual void setHatFuehrende0(bool hatFuehrende0) = 0;
    virtual void setSonderDruck(const std::string& sonderDruck) = 0;
    virtual void setMaxLaenge(int32_t maxLaenge) = 0;
    virtual void setEingefKZ(kesu_eingef_kennzahl_t eingefKZ) = 0;
    virtual void setMaxMZI(uint32_t maxMZI) = 0;
    virtual void setZeilenindex(uint32_t zeilenindex) = 0;
    virtual void setVordruckName(const std::string& vordruckName) = 0;
    virtual void setZusatzflag2(bool zusatzflag2) = 0;
    virtual ~IKennzahlMetaInformation() = default;
};

}  // namespace kesu::kesuplugin::iface
