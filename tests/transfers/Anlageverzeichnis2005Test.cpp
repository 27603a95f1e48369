// The asset schedule in its layout of 2005: column totals whose keys are given
// pair by pair, and their transfer into the main form.
#include "UebertragsFall.h"

namespace {

using uebertraege::UebertragsFall;
using uebertraege::w;

// Feeds asset fields of the 2005 layout to the transfers and compares the full list of written
// values. The inherited uebertrage fills in the case, runs the transfers and returns the writes in
// call order, so a missing, extra or reordered value fails.
class Anlageverzeichnis2005 : public uebertraege::UebertragsTabelle {};

TEST_P(Anlageverzeichnis2005, WritesExactlyTheseValues) { EXPECT_EQ(uebertrage(), GetParam().geschrieben); }

// In the first case 400 and 250 from rows 1 and 3 give 650,00, which passes through 6001901 into
// the expenses and lowers 6005701 to -650,00. A total that is already present is not written
// again: 700 is carried on although the column holds 400. In the last case the four transferred
// totals 3, 9, 13 and 12 add up to 37,00.
const UebertragsFall kFaelle[] = {
    {"buildings are totalled and reach 6001901 and the expenses",
     2005,
     {{"6007801", "400", 1}, {"6007801", "250", 3}},
     {w("6007901", "650,00"), w("6001901", "650,00"), w("6005301", "650,00"), w("6005601", "650,00"),
      w("6005701", "-650,00")}},
    {"a present total is kept and transferred",
     2005,
     {{"6007801", "400", 1}, {"6007901", "700"}},
     {w("6001901", "700,00"), w("6005301", "700,00"), w("6005601", "700,00"), w("6005701", "-700,00")}},
    {"the 2005 layout is not totalled in 2006", 2006, {{"6007801", "400"}}, {}},
    {"every column of the layout gets its own total, four reach the main form",
     2005,
     {{"6007601", "1"}, {"6007602", "2"}, {"6007801", "3"}, {"6008901", "4"}, {"6008902", "5"}, {"6008701", "6"},
      {"6009901", "7"}, {"6009902", "8"}, {"6009701", "9"}, {"6011201", "10"}, {"6011202", "11"},
      {"6010601", "12"}, {"6010801", "13"}},
     {w("6007603", "1,00"), w("6007604", "2,00"), w("6007901", "3,00"), w("6008903", "4,00"), w("6008904", "5,00"),
      w("6008905", "6,00"), w("6009903", "7,00"), w("6009904", "8,00"), w("6009801", "9,00"),
      w("6011203", "10,00"), w("6011204", "11,00"), w("6010701", "12,00"), w("6010901", "13,00"),
      // depreciation of immovable, intangible and movable assets, special depreciation
      w("6001901", "3,00"), w("6002001", "9,00"), w("6002101", "13,00"), w("6002201", "12,00"),
      w("6005301", "37,00"), w("6005601", "37,00"), w("6005701", "-37,00")}},
};

INSTANTIATE_TEST_SUITE_P(Summen, Anlageverzeichnis2005, ::testing::ValuesIn(kFaelle), regelhilfen::NachName{});

}  // namespace
