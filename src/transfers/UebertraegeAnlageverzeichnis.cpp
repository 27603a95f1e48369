#include "transfers/UebertraegeAnlageverzeichnis.h"

#include <vector>

#include "checks/rules/Anlagegruppen.h"
#include "transfers/Uebertragsblock.h"

namespace checkORLU {
namespace {

// Every column of a group that has a total, in the years of the group's row
// rule: the transfers run to 2009 only, so this leaves out the layout of 2010
// and takes the pool items from 2009.
void bildeSpaltensummen(const Blocklauf& lauf) {
    for (const Anlagegruppe& gruppe : kAnlagegruppen) {
        if (!gruppe.jahre.enthaelt(lauf.jahr)) continue;
        for (std::size_t spalte = 0; spalte < gruppe.spalten; ++spalte) {
            const char* summenfeld = gruppe.summenfelder[spalte];
            if (summenfeld != nullptr) bildeSpaltensumme(lauf, gruppe.betragsfelder[spalte], summenfeld);
        }
    }
}

// Group totals over the column totals just written, then their transfer into
// the depreciation lines of the main form.
const std::vector<Uebertragsblock>& gruppensummenUndUebertraege() {
    static const std::vector<Uebertragsblock> bloecke = {
        // depreciation of buildings and other land rights (the home office is not part of it)
        {80, "6007071", {"6007071"}, {{"6007039"}, {"6007059"}}, summe},
        // depreciation of intangible assets
        {81, "6007251", {"6007251"}, {{"6007219"}, {"6007239"}}, summe},
        // special depreciation of movable assets
        {82, "6007371", {"6007371"}, {{"6007319"}, {"6007339"}, {"6007359"}}, summe},
        // depreciation of movable assets
        {83, "6007372", {"6007372"}, {{"6007321"}, {"6007341"}, {"6007361"}}, summe},
        {84, "6001901", {"6001901"}, {{"6007071"}}, kopie},
        {85, "6002001", {"6002001"}, {{"6007251"}}, kopie},
        {86, "6002201", {"6002201"}, {{"6007371"}}, kopie},
        {87, "6002101", {"6002101"}, {{"6007372"}}, kopie},
    };
    return bloecke;
}

}  // namespace

bool uebertraegeAnlageverzeichnis(const OrdnungsBegriffSatz& satz, const std::string& jahr, const std::string& lfdNr) {
    const Blocklauf lauf(satz, jahr, lfdNr);
    bildeSpaltensummen(lauf);
    fuehreAus(gruppensummenUndUebertraege(), lauf);
    return true;
}

}  // namespace checkORLU
