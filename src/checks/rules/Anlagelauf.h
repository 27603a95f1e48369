#pragma once
// What the rules of the asset schedule share while they check one form
// instance: the case and sink arguments, the block and year for the helpers,
// the form instance as number and text, and the run's error flag.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "checks/BlockZeiger.h"
#include "checks/SchluesselListe.h"
#include "checks/rules/Anlagegruppen.h"
#include "kesu/data/Forward.h"

namespace checkORLU {

struct Anlagelauf {
    kesu::data::KESUSteuerFallBase& steuerFall;
    kesu::data::FehlerSammler& fehlerSammler;
    BlockZeiger block;
    const std::string& jahrText;
    int32_t jahr;
    int32_t lfdNr;
    std::string lfdNrText;
    int32_t& fehlerFlag;
};

// The group of the group table with that number (1 to 16).
inline const Anlagegruppe& anlagegruppe(int nummer) { return kAnlagegruppen.at(static_cast<std::size_t>(nummer - 1)); }

// The keys of a rule's row in order, up to the first nullptr.
template <std::size_t N>
SchluesselListe alsSchluesselListe(const std::array<const char*, N>& felder) {
    SchluesselListe liste;
    for (const char* feld : felder) {
        if (feld == nullptr) break;
        liste.push_back(feld);
    }
    return liste;
}

}  // namespace checkORLU
