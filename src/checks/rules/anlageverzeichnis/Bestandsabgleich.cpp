#include "checks/rules/anlageverzeichnis/Bestandsabgleich.h"

#include <array>
#include <cstdint>

#include "checks/Jahre.h"
#include "checks/Summenpruefungen.h"
#include "checks/rules/Anlagegruppen.h"

namespace checkORLU {
namespace {

enum class Art {
    differenz,  // the target against sum A less sum B, compared even when nothing is present
    summe       // the target against sum A, when it or a source is present
};

struct Bestandsregel {
    uint32_t fehlerNummer;
    Art art;
    const char* ziel;
    std::array<const char*, 3> a;  // added; nullptr after the last
    std::array<const char*, 3> b;  // subtracted
    Jahre jahre;
};

constexpr Art D = Art::differenz;
constexpr Art S = Art::summe;

constexpr Bestandsregel kBestandsregeln[] = {
    {608006, D, "6007023", {"6007015", "6007017"}, {"6007021"}, von(2007, 2010)},             // land
    {608010, D, "6007043", {"6007035", "6007037"}, {"6007039", "6007041"}, von(2007, 2010)},  // buildings
    {608015, D, "6007063", {"6007055", "6007057"}, {"6007059", "6007061"}, von(2007, 2010)},  // other land rights
    {608021, D, "6007123", {"6007115", "6007117"}, {"6007121"}, von(2007, 2010)},             // home office, land
    {608030, D, "6007143", {"6007135", "6007137"}, {"6007139", "6007141"}, von(2007, 2010)},  // home office, building
    {608040, D, "6007223", {"6007215", "6007217"}, {"6007219", "6007221"}, von(2007, 2009)},  // goodwill
    {608045, D, "6007243", {"6007235", "6007237"}, {"6007239", "6007241"}, von(2007, 2009)},  // other intangible assets
    {608046, D, "6007229", {"6007225", "6007226"}, {"6007227", "6007228"}, nur(2010)},  // intangible assets (2010)
    {608055, D, "6007325", {"6007315", "6007317"}, {"6007319", "6007321", "6007323"}, von(2007, 2010)},  // vehicles
    {608060, D, "6007345", {"6007335", "6007337"}, {"6007339", "6007341", "6007343"}, von(2007, 2010)},  // office
    {608065, D, "6007365", {"6007355", "6007357"}, {"6007359", "6007361", "6007363"}, von(2007, 2010)},  // movable
    {608066, D, "6007395", {"6007392", "6007393"}, {"6007394"}, nur(2008)},  // pool items
    {608067, D, "6007395", {"6007393"}, {"6007394"}, von(2009, 2010)},             // pool items of the year
    {608068, D, "6017394", {"6017392"}, {"6017393"}, von(2009, 2010)},             // pool items of earlier years
    {608071, D, "6017398", {"6017396"}, {"6017397"}, nur(2010)},             // pool items of 2007 and 2008
    {608069, S, "6017399", {"6007394", "6017393"}, {}, nur(2009)},           // total pool depreciation
    {608072, S, "6017399", {"6007394", "6017393", "6017397"}, {}, nur(2010)},
    {608070, D, "6007423", {"6007415", "6007417"}, {"6007421"}, von(2007, 2010)},  // shares in companies
    {608075, D, "6007443", {"6007435", "6007437"}, {"6007441"}, von(2007, 2010)},  // other financial assets
    {608080, D, "6007519", {"6007513", "6007515"}, {"6007517"}, von(2007, 2010)},  // current assets
};

}  // namespace

void pruefeBestaende(const Formularlauf& lauf) {
    for (const Bestandsregel& regel : kBestandsregeln) {
        if (!regel.jahre.enthaelt(lauf.jahr)) continue;
        const auto vergleich = summenvergleichImJahr(jedesJahr(regel.fehlerNummer), lauf.jahr);
        if (!vergleich) continue;
        const SchluesselListe a = alsSchluesselListe(regel.a);
        if (regel.art == Art::summe) {
            pruefeSummeFeld(a, regel.ziel, lauf.block, lauf.jahrText, lauf.lfdNrText, lauf.fehlerFlag, *vergleich,
                            Quellzeilen::ersteZeile);
        } else {
            pruefeSummenDifferenzFeld(a, alsSchluesselListe(regel.b), regel.ziel, lauf.block, lauf.jahrText,
                                      lauf.lfdNrText, lauf.fehlerFlag, *vergleich, Quellzeilen::ersteZeile);
        }
    }
}

}  // namespace checkORLU
