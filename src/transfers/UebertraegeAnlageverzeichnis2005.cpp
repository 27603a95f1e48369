/*
 * Fills the column totals of the 2005 asset schedule and then copies four of them into the main
 * form. Both steps work on the same form instance through one Blocklauf, and the second reads what
 * the first has written.
 */
#include "transfers/UebertraegeAnlageverzeichnis2005.h"

#include <vector>

#include "transfers/Uebertragsblock.h"

namespace checkORLU {
namespace {

struct Spaltensumme {
    int32_t nummer;
    const char* spalte;
    const char* summenfeld;
};

// The totals of this layout do not lie next to their columns.
constexpr Spaltensumme kSpaltensummen2005[] = {
    {1, "6007601", "6007603"},  {2, "6007602", "6007604"},  {3, "6007801", "6007901"},
    {4, "6008901", "6008903"},  {5, "6008902", "6008904"},  {6, "6008701", "6008905"},
    {7, "6009901", "6009903"},  {8, "6009902", "6009904"},  {9, "6009701", "6009801"},
    {10, "6011201", "6011203"}, {11, "6011202", "6011204"}, {12, "6010601", "6010701"},
    {13, "6010801", "6010901"},
};

// Built on the first call and shared by later ones. Each source is a total from the table above;
// 6007901, for example, is total 3.
const std::vector<Uebertragsblock>& uebertraege2005() {
    static const std::vector<Uebertragsblock> bloecke = {
        {14, "6001901", {"6001901"}, {{"6007901"}}, kopie},  // depreciation of immovable assets
        {15, "6002001", {"6002001"}, {{"6009801"}}, kopie},  // depreciation of intangible assets
        {16, "6002101", {"6002101"}, {{"6010901"}}, kopie},  // depreciation of movable assets
        {17, "6002201", {"6002201"}, {{"6010701"}}, kopie},  // special depreciation
    };
    return bloecke;
}

}  // namespace

bool uebertraegeAnlageverzeichnis2005(const OrdnungsBegriffSatz& satz, const std::string& jahr,
                                      const std::string& lfdNr) {
    const Blocklauf lauf(satz, jahr, lfdNr);
    // This has to come before the blocks: amounts of 100 and 50 in 6007801 give 150 in 6007901,
    // which block 14 then copies to 6001901 if that is absent.
    for (const Spaltensumme& s : kSpaltensummen2005) bildeSpaltensumme(lauf, s.spalte, s.summenfeld);
    fuehreAus(uebertraege2005(), lauf);
    return true;
}

}  // namespace checkORLU
