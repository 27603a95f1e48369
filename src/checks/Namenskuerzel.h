#pragma once
// The four-letter code of a taxpayer's name in the Ordnungsbegriff.
#include <string>

namespace checkORLU {

// Exactly n characters for n >= 1: the name's consonants, then its vowels
// from the end, then "X" in front; company and title words left out.
std::string bildeNamenskuerzel(std::string name, int n);

}  // namespace checkORLU
