#pragma once
// Percent encoding of texts, and a reversible hexadecimal scrambling.
#include <string>

namespace kesu::util {

// Control bytes, bytes from 0x80 and "$&+,/:;=?@ #%" as "%XX".
std::string urlEncode(const std::string& text);
// "%" and the next two characters (or what is left) as the byte their leading
// hexadecimal digits give, 0 when there are none.
std::string urlDecode(const std::string& text);

// Each byte combined with a fixed key and written as two hexadecimal digits.
std::string scrambleToHex(const std::string& text);
std::string unscrambleFromHex(const std::string& hex);

}  // namespace kesu::util
