#pragma once
// Number fields of formatted dates and times.
#include <cstdint>
#include <string>
#include <utility>

#include "base/Strings.h"

#include "base/Conversions.h"
#include "base/NumberTexts.h"

namespace kesu::util::datetexts {

// Zero-padded to the width; the "-" of a negative value stays in front.
inline std::string padded(int32_t value, int width) { return padNumber(intToString(value), width); }

using FormatCode = std::pair<const char*, std::string>;

// Each code replaced by its text, in the order given.
template <size_t N>
std::string replaceCodes(const std::string& pattern, const FormatCode (&codes)[N]) {
    std::string text(pattern);
    for (const auto& [code, replacement] : codes) text = replaceAll(text, code, replacement);
    return text;
}

}  // namespace kesu::util::datetexts
