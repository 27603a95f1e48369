#pragma once
// The header's text values by the names the case files give them: the
// members of "header" in orlu-host's case files, the "header." lines of the
// fuzz input. One table, so the two formats cannot drift apart.
#include <string>

#include "kesu/data/SpeicherSteuerFall.h"

namespace kesu::data {

struct VorsatzText {
    const char* name;
    std::string VorsatzWerte::*wert;
};

inline constexpr VorsatzText kVorsatzTexte[] = {
    {"code", &VorsatzWerte::code},           {"letter", &VorsatzWerte::kennbuchstabe},
    {"yesNo", &VorsatzWerte::jaNeinText},    {"text1", &VorsatzWerte::text1},
    {"text2", &VorsatzWerte::text2},         {"text3", &VorsatzWerte::text3},
    {"text4", &VorsatzWerte::text4},         {"text5", &VorsatzWerte::text5},
    {"text6", &VorsatzWerte::text6},         {"text7", &VorsatzWerte::text7},
    {"copyright", &VorsatzWerte::copyright}, {"longText", &VorsatzWerte::langtext},
    {"returnAddress", &VorsatzWerte::adresseRueckuebermittlung},
};

}  // namespace kesu::data
