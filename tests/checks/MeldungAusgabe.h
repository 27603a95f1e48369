/*
 * Prints a finding with all its parts for GoogleTest, which finds the overload by
 * argument-dependent lookup; it therefore has to stay in the namespace of Meldung.
 */
#pragma once
// Findings printed in full when an expectation fails.
#include <ostream>

#include "kesu/data/FehlerSammler.h"

namespace kesu::data {

inline void PrintTo(const Meldung& m, std::ostream* out) {
    *out << "{" << m.aufruf << ", rule " << m.regelNummer << " \"" << m.regelText << "\", error " << m.fehlerNummer
         << " \"" << m.fehlerText << "\", keys [";
    for (const auto& s : m.schluessel) *out << s << ";";
    *out << "], qualifier " << m.qualifier << ", instance " << m.lfdNr << ", row " << m.zeile << ", text \"" << m.text
         << "\"}";
}

}  // namespace kesu::data
