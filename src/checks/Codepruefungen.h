#pragma once
// Code and character tests of the rule helpers.
#include <cstdint>
#include <string>

namespace checkORLU {

// flag is 0 and code belongs to code set A or B.
bool gehoertZuCodesatzA(int32_t code, int32_t flag);
bool gehoertZuCodesatzB(int32_t code, int32_t flag);

// Every character a digit, ".", "-" or blank (the empty text passes);
// otherwise code is set to 31.
bool nurZiffernPunktMinus(const std::string& text, int32_t& code);
// At least one digit; otherwise code is set to 32.
bool enthaeltZiffer(const std::string& text, int32_t& code);

}  // namespace checkORLU
