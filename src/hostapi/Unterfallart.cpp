/*
 * Builds a sub-type from a code or a text and orders two of them, by code where both have one and
 * otherwise by name.
 */
#include "hostapi/Unterfallart.h"

#include <boost/lexical_cast.hpp>

#include "base/Conversions.h"
#include "base/NumberTexts.h"
#include "base/Strings.h"

namespace kesu::kesuplugin {

Unterfallart::Unterfallart(int32_t code) : code_(code), name_(util::intToString(code)) {}

Unterfallart::Unterfallart(const std::string& name) : code_(KEIN_CODE), name_(name) {
    // The strict conversion takes the untrimmed text; its error is meant to escape.
    if (util::isInteger(name)) code_ = boost::lexical_cast<int32_t>(name);
}

Unterfallart::Unterfallart(const char* name) : Unterfallart(std::string(name)) {}

int Unterfallart::vergleiche(const Unterfallart& other) const {
    if (code_ != KEIN_CODE && other.code_ != KEIN_CODE) {
        return code_ < other.code_ ? -1 : (code_ == other.code_ ? 0 : 1);
    }
    // Reached when either side lacks a code: 77 against "ORLU" compares "77" with "orlu" and gives
    // -1. The next line is needed because compare may return any negative or positive number.
    const int result = util::toLower(name_).compare(util::toLower(other.name_));
    return result < 0 ? -1 : (result == 0 ? 0 : 1);
}

}  // namespace kesu::kesuplugin
