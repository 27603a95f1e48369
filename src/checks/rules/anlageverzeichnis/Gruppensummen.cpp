#include "checks/rules/anlageverzeichnis/Gruppensummen.h"

#include <array>
#include <cstdint>

#include "checks/FehlerNummernJeJahr.h"
#include "checks/Summenpruefungen.h"
#include "checks/rules/Anlagegruppen.h"

namespace checkORLU {
namespace {

struct Gruppensumme {
    const char* ziel;
    std::array<const char*, 3> quellen;  // nullptr after the last
    FehlerNummernJeJahr fehlerNummern;
};

// Numbers for 2006 | 2007-2008 | 2009 | 2010.
constexpr Gruppensumme kGruppensummen[] = {
    // depreciation of all land and buildings
    {"6007071", {"6007039", "6007059"}, {606831, 607839, 607840, 607840}},
    // depreciation of all intangible assets
    {"6007251", {"6007219", "6007239"}, {606833, 607833, 607836, kNichtGeprueft}},
    // special depreciation of all movable assets
    {"6007371", {"6007319", "6007339", "6007359"}, {606834, 607834, 607834, 607834}},
    // depreciation of all movable assets
    {"6007372", {"6007321", "6007341", "6007361"}, {606835, 607835, 607837, 607837}},
};

}  // namespace

void pruefeGruppensummen(const Formularlauf& lauf) {
    for (const Gruppensumme& regel : kGruppensummen) {
        const auto vergleich = summenvergleichImJahr(regel.fehlerNummern, lauf.jahr);
        if (!vergleich) continue;
        pruefeSumme(alsSchluesselListe(regel.quellen), regel.ziel, lauf.block, lauf.jahrText, lauf.lfdNrText,
                    lauf.fehlerFlag, *vergleich, Quellzeilen::ersteZeile);
    }
}

}  // namespace checkORLU
