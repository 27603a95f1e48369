#pragma once
// A walk over every field value of a case, in address order.
#include <cstdint>
#include <string>

#include "hostapi/FeldSchluessel.h"

namespace kesu::data {

class FeldIterator {
public:
    virtual ~FeldIterator() = default;

    // Moves to the next field value; gueltig becomes 0 behind the last one.
    virtual void weiter() = 0;
    // The accessors below may only be called while gueltig is 1.
    virtual const std::string& getFeldkennung() const = 0;
    virtual int32_t getQualifier() const = 0;
    virtual int32_t getLfdNr() const = 0;
    virtual int32_t getZeile() const = 0;
    virtual kesubasis::FeldSchluessel getFeldSchluessel() const = 0;
    // The value as the case holds it now, so a value written during the walk shows.
    virtual const std::string& getWert() const = 0;

    // 1 while the iterator stands on a field value.
    int32_t gueltig = 0;
    // Set by callers to 1 before each test of gueltig; the iterator does not read it.
    int32_t abgefragt = 0;
};

}  // namespace kesu::data
