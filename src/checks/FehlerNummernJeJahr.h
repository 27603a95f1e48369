#pragma once
// The error number of a rule whose number changes with the year, by year
// band: 2006 and before, 2007 and 2008, 2009, from 2010. 0 stands for "not
// checked in that band". A sum check compares within the tolerance of the
// year: 2.01 in 2005 and 2006, 0.001 from 2007, not at all before 2005.
#include <array>
#include <cstdint>
#include <optional>

#include "checks/Betrag.h"

namespace checkORLU {

using FehlerNummernJeJahr = std::array<uint32_t, 4>;

constexpr uint32_t kNichtGeprueft = 0;

// The same number in every band.
constexpr FehlerNummernJeJahr jedesJahr(uint32_t fehlerNummer) {
    return {fehlerNummer, fehlerNummer, fehlerNummer, fehlerNummer};
}

// The band's number.
constexpr uint32_t fehlerNummerImJahr(const FehlerNummernJeJahr& nummern, int32_t jahr) {
    if (jahr <= 2006) return nummern[0];
    if (jahr <= 2008) return nummern[1];
    if (jahr == 2009) return nummern[2];
    return nummern[3];
}

// How a sum check compares and what it then reports.
struct Summenvergleich {
    bool (*innerhalb)(const Betrag& a, const Betrag& b);  // a Toleranzvergleich
    uint32_t fehlerNummer;
};

// The tolerance of a sum check in a year: 2.01 in 2005 and 2006, 0.001 from
// 2007, none before 2005.
using Toleranzvergleich = bool (*)(const Betrag& a, const Betrag& b);
Toleranzvergleich toleranzImJahr(int32_t jahr);

// The tolerance of the year with the band's number; none before 2005 and
// none where the band's number is 0.
std::optional<Summenvergleich> summenvergleichImJahr(const FehlerNummernJeJahr& nummern, int32_t jahr);

}  // namespace checkORLU
