#pragma once
// The records of a case's Ordnungsbegriff: its three parts and, for handing a
// built one to the case, the parts with the sub-type and period they belong to.
#include <string>

#include "hostapi/Unterfallart.h"
#include "hostapi/Veranlagungszeitraum.h"

namespace kesu::data {

// A tax number or, once built, the Ordnungsbegriff text.
class SteuerNummer {
public:
    explicit SteuerNummer(const std::string& text) : text_(text) {}
    virtual ~SteuerNummer() = default;
    SteuerNummer(const SteuerNummer&) = default;
    SteuerNummer& operator=(const SteuerNummer&) = default;

    const std::string& getText() const { return text_; }

private:
    std::string text_;
};

class OrdnungsBegriffTeile {
public:
    OrdnungsBegriffTeile() = default;
    OrdnungsBegriffTeile(const std::string& teil1, const std::string& teil2, const std::string& teil3)
        : teil1_(teil1), teil2_(teil2), teil3_(teil3) {}
    // Part 1 is a copy of the number's text.
    OrdnungsBegriffTeile(const SteuerNummer& steuerNummer, const std::string& teil2, const std::string& teil3)
        : OrdnungsBegriffTeile(steuerNummer.getText(), teil2, teil3) {}

    std::string getTeil1() const { return teil1_; }
    std::string getTeil2() const { return teil2_; }
    std::string getTeil3() const { return teil3_; }

private:
    std::string teil1_;
    std::string teil2_;
    std::string teil3_;
};

class OrdnungsBegriffDaten {
public:
    OrdnungsBegriffDaten(const OrdnungsBegriffTeile& teile, const kesuplugin::Unterfallart& unterfallart,
                         const kesuplugin::Veranlagungszeitraum& veranlagungszeitraum)
        : teile_(teile), unterfallart_(unterfallart), veranlagungszeitraum_(veranlagungszeitraum) {}

    const OrdnungsBegriffTeile& getTeile() const { return teile_; }
    const kesuplugin::Unterfallart& getUnterfallart() const { return unterfallart_; }
    const kesuplugin::Veranlagungszeitraum& getVeranlagungszeitraum() const { return veranlagungszeitraum_; }

private:
    OrdnungsBegriffTeile teile_;
    kesuplugin::Unterfallart unterfallart_;
    kesuplugin::Veranlagungszeitraum veranlagungszeitraum_;
};

}  // namespace kesu::data
