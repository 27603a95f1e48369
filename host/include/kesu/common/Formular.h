/*
 * Bundles a period, a sub-type, a name, a sort id and two further numbers into a value that is
 * copied and assigned as a whole. After construction nothing but assignment changes it. The sort
 * id alone decides order and equality, so two forms that differ in everything else still compare
 * equal when it matches.
 */
#pragma once
// The host's form object: one form of a sub-type in a period.
#include <cstdint>
#include <string>

#include "hostapi/Unterfallart.h"
#include "hostapi/Veranlagungszeitraum.h"

namespace kesu::common {

class Formular {
public:
    // Period 0, no sub-type code, no name, sort id 0.
    Formular();
    Formular(const kesuplugin::Veranlagungszeitraum& zeitraum, const kesuplugin::Unterfallart& unterfallart,
             const std::string& vordruckName, uint32_t sortId, uint32_t zusatzwert1, uint32_t zusatzwert2);
    Formular(const Formular&) = default;
    Formular& operator=(const Formular&) = default;
    virtual ~Formular() = default;

    // By sort id alone.
    virtual bool operator>(const Formular& other) const { return sortId_ > other.sortId_; }
    // A std::set of forms with the default std::less uses this order, so a second form with sort
    // id 5 is not inserted there even if its name differs.
    virtual bool operator<(const Formular& other) const { return sortId_ < other.sortId_; }
    virtual bool operator==(const Formular& other) const { return sortId_ == other.sortId_; }

    const kesuplugin::Veranlagungszeitraum& getVeranlagungszeitraum() const { return zeitraum_; }
    const kesuplugin::Unterfallart& getUnterfallart() const { return unterfallart_; }
    std::string getVordruckName() const { return vordruckName_; }
    uint32_t getSortId() const { return sortId_; }
    uint32_t getZusatzwert1() const { return zusatzwert1_; }
    uint32_t getZusatzwert2() const { return zusatzwert2_; }

private:
    kesuplugin::Veranlagungszeitraum zeitraum_;
    kesuplugin::Unterfallart unterfallart_;
    std::string vordruckName_;
    uint32_t sortId_;
    uint32_t zusatzwert1_;
    uint32_t zusatzwert2_;
};

}  // namespace kesu::common
