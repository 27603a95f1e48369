#pragma once
// Zero-terminated texts in the fixed-width fields of a record.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

namespace checkORLU {

// Writes text into the field of `bytes` bytes, cut so that a zero byte ends
// it (or, with nullByte false, cut to the whole field) and padded with zero
// bytes; nothing is written past the field.
inline void schreibeFeld(char* feld, std::size_t bytes, const std::string& text, bool nullByte = true) {
    const std::size_t laenge = std::min(text.size(), nullByte ? bytes - 1 : bytes);
    std::memcpy(feld, text.data(), laenge);
    std::fill(feld + laenge, feld + bytes, '\0');
}

// The field's text up to its zero byte, at most `bytes` characters.
inline std::string leseFeld(const char* feld, std::size_t bytes) {
    return std::string(feld, std::find(feld, feld + bytes, '\0'));
}

}  // namespace checkORLU
