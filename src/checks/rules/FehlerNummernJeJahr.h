#pragma once
// The error number of a rule whose number changes with the year, by year
// band: 2006, 2007 and 2008, 2009, from 2010. 0 stands for "not checked in
// that band".
#include <array>
#include <cstdint>

namespace checkORLU {

using FehlerNummernJeJahr = std::array<uint32_t, 4>;

constexpr uint32_t kNichtGeprueft = 0;

// The band's number; years before 2006 belong to the first band.
constexpr uint32_t fehlerNummerImJahr(const FehlerNummernJeJahr& nummern, int32_t jahr) {
    if (jahr <= 2006) return nummern[0];
    if (jahr <= 2008) return nummern[1];
    if (jahr == 2009) return nummern[2];
    return nummern[3];
}

}  // namespace checkORLU
