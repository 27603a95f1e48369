/*
 * Declares a value class whose members are set together by a constructor and afterwards change
 * only through assignment or swap. The getters return copies, so a caller can't alter the object
 * through them; the format is the exception, as the copied pointer leads to the same format
 * object.
 */
#pragma once
// The metadata of one field of one year and one form instance.
#include <cstdint>
#include <string>

#include <boost/shared_ptr.hpp>

#include "hostapi/Veranlagungszeitraum.h"

namespace kesu::kesubasis {
// A forward declaration is enough to hold and copy the shared pointer. Code that creates or
// dereferences a format needs the full class definition.
class FeldFormat;
}

namespace checkORLU {

// There is no default constructor, so operations that need one, such as the subscript of a
// std::map, are not available for this type.
class Kennzahl {
public:
    using FormatReferenz = boost::shared_ptr<kesu::kesubasis::FeldFormat>;

    Kennzahl(const kesu::kesuplugin::Veranlagungszeitraum& veranlagungszeitraum, const std::string& feldName,
             uint32_t lfdNrVordruck, int32_t zeilenindex, const std::string& sachbereich,
             const std::string& untersachbereich, const std::string& kennzahl, const FormatReferenz& format,
             bool hatFuehrende0, const std::string& sonderDruck, const std::string& maxLaenge,
             const std::string& eingefKZ, const std::string& maxMZI);
    // As above, the leading-zero flag given as text: true only for "true".
    Kennzahl(const kesu::kesuplugin::Veranlagungszeitraum& veranlagungszeitraum, const std::string& feldName,
             uint32_t lfdNrVordruck, int32_t zeilenindex, const std::string& sachbereich,
             const std::string& untersachbereich, const std::string& kennzahl, const FormatReferenz& format,
             const std::string& hatFuehrende0, const std::string& sonderDruck, const std::string& maxLaenge,
             const std::string& eingefKZ, const std::string& maxMZI);
    // The format object is shared with the copy, never cloned.
    Kennzahl(const Kennzahl& other) = default;
    Kennzahl& operator=(const Kennzahl& other);
    // Declaring the destructor and the copy operations suppresses the implicit moves, so std::move
    // on a Kennzahl still copies its texts.
    virtual ~Kennzahl() = default;

    void swap(Kennzahl& other);

    kesu::kesuplugin::Veranlagungszeitraum getVeranlagungszeitraum() const { return veranlagungszeitraum; }
    std::string getFeldName() const { return feldName; }
    int32_t getZeilenindex() const { return zeilenindex; }
    uint32_t getLfdNrVordruck() const { return lfdNrVordruck; }
    std::string getSachbereich() const { return sachbereich; }
    std::string getUntersachbereich() const { return untersachbereich; }
    std::string getKennzahl() const { return kennzahl; }
    // May be empty, since createTavFeldFormatFromStruct returns no object for an unknown kind;
    // test it before dereferencing.
    FormatReferenz getFormat() const { return format; }
    bool getHatFuehrende0() const { return hatFuehrende0; }
    std::string getSonderDruck() const { return sonderDruck; }
    std::string getMaxLaenge() const { return maxLaenge; }
    std::string getEingefKZ() const { return eingefKZ; }
    std::string getMaxMZI() const { return maxMZI; }

    // maxLaenge as a number; 0 when it is empty or has no digits.
    int32_t getMaxLaengeZahl() const;

private:
    kesu::kesuplugin::Veranlagungszeitraum veranlagungszeitraum;
    std::string feldName;
    // Declared before lfdNrVordruck, the reverse of the constructor parameters. Members are
    // initialised in declaration order, and the initialiser list follows it.
    int32_t zeilenindex;
    uint32_t lfdNrVordruck;
    std::string sachbereich;
    std::string untersachbereich;
    std::string kennzahl;
    FormatReferenz format;
    bool hatFuehrende0;
    std::string sonderDruck;
    std::string maxLaenge;
    // Upper-case when built by createKennzahlFromStruct; only the first character counts when it
    // is turned into the host's code.
    std::string eingefKZ;
    // Kept as text and converted to a number only by fillKennzahlMetaInformation.
    std::string maxMZI;
};

}  // namespace checkORLU
