// Group sums of the asset schedule, through the whole rule set.
#include <gtest/gtest.h>

#include <vector>

#include "AnlageverzeichnisFall.h"

namespace {

using anlageverzeichnis::Feld;
using anlageverzeichnis::Fall;
using anlageverzeichnis::feldMeldung;
using anlageverzeichnis::listenMeldung;

// Shares the run of the whole rule set, so the group totals used here also pass through the
// balance rules, which start in 2007.
class GruppensummenTest : public anlageverzeichnis::Tabelle {};

// Each case isolates one summary field, or states the balance findings that its group totals
// cause.
TEST_P(GruppensummenTest, ComparesEachSummaryFieldWithItsGroupTotals) { pruefeFall(); }

// Depreciation of land and buildings: 6007071 over 6007039 = 200 and 6007059
// = 99,50, each balanced by its start value so that no balance reports.
std::vector<Feld> grundstuecke(const char* summe) {
    // The parts add up to 299,50, so "300" is 0,50 off. That lies between the two bounds: a
    // finding from 2007, when 0.001 applies, but not in 2006, when it takes 2.01.
    return {{"6007071", summe}, {"6007039", "200"}, {"6007035", "200"}, {"6007059", "99,50"}, {"6007055", "99,50"}};
}

// Depreciation of intangible assets: 6007251 over goodwill 6007219 = 1.
std::vector<Feld> immaterielle(const char* summe) { return {{"6007251", summe}, {"6007219", "1"}, {"6007215", "1"}}; }

// The number of a finding changes with the year as well as the bound: land and buildings have one
// for 2006, one for 2007 and 2008 and one from 2009. 297,49 is exactly 2,01 below 299,50 and
// already reports. The intangible assets are 4 against 1, off by more than either bound, so their
// silence in 2010 is no matter of tolerance. Special depreciation is 9 against 1 + 2 + 3 = 6. The
// 2006 cases need no start values, as no balance is checked then.
INSTANTIATE_TEST_SUITE_P(
    Jahresbaender, GruppensummenTest,
    ::testing::Values(
        Fall{"2008 half a euro off", 2008, grundstuecke("300"), {listenMeldung(607839, {"6007071"}, 1, 1)}},
        Fall{"2007 half a euro off", 2007, grundstuecke("300"), {listenMeldung(607839, {"6007071"}, 1, 1)}},
        Fall{"2009 half a euro off", 2009, grundstuecke("300"), {listenMeldung(607840, {"6007071"}, 1, 1)}},
        Fall{"2010 half a euro off", 2010, grundstuecke("300"), {listenMeldung(607840, {"6007071"}, 1, 1)}},
        Fall{"2006 passes half a euro", 2006, grundstuecke("300"), {}},
        Fall{"2006 reports 2.01 off", 2006, grundstuecke("297,49"), {listenMeldung(606831, {"6007071"}, 1, 1)}},
        Fall{"2008 matches", 2008, grundstuecke("299,50"), {}},
        Fall{"2008 reports 0.001 off", 2008, grundstuecke("299,501"), {listenMeldung(607839, {"6007071"}, 1, 1)}},
        Fall{"2008 passes just under 0.001", 2008, grundstuecke("299,5009"), {}},
        Fall{"2006 intangible assets", 2006, immaterielle("4"), {listenMeldung(606833, {"6007251"}, 1, 1)}},
        Fall{"2008 intangible assets", 2008, immaterielle("4"), {listenMeldung(607833, {"6007251"}, 1, 1)}},
        Fall{"2009 intangible assets", 2009, immaterielle("4"), {listenMeldung(607836, {"6007251"}, 1, 1)}},
        Fall{"2010 does not check the intangible assets", 2010, immaterielle("4"), {}},
        Fall{"special depreciation keeps its number from 2007", 2010,
             {{"6007371", "9"}, {"6007319", "1"}, {"6007315", "1"}, {"6007339", "2"}, {"6007335", "2"},
              {"6007359", "3"}, {"6007355", "3"}},
             {listenMeldung(607834, {"6007371"}, 1, 1)}},
        Fall{"2006 special depreciation", 2006, {{"6007371", "9"}, {"6007359", "3"}},
             {listenMeldung(606834, {"6007371"}, 1, 1)}},
        Fall{"2008 depreciation of movable assets", 2008, {{"6007372", "9"}, {"6007341", "2"}, {"6007335", "2"}},
             {listenMeldung(607835, {"6007372"}, 1, 1)}},
        Fall{"2009 depreciation of movable assets", 2009, {{"6007372", "9"}, {"6007341", "2"}, {"6007335", "2"}},
             {listenMeldung(607837, {"6007372"}, 1, 1)}},
        Fall{"2006 depreciation of movable assets", 2006, {{"6007372", "9"}, {"6007361", "2"}},
             {listenMeldung(606835, {"6007372"}, 1, 1)}}),
    regelhilfen::NachName());

// Absent and empty differ: with no group total present the summary field is left alone even at
// 300, while empty group totals are present and count 0, so 1 against 0 reports. In the last case
// the deductions of 2 have no start value, so each balance comes to -2 against an absent end that
// counts 0. Those two findings follow the group sums.
INSTANTIATE_TEST_SUITE_P(
    Werte, GruppensummenTest,
    ::testing::Values(
        Fall{"an absent summary field is not checked", 2009,
             {{"6007039", "200"}, {"6007035", "200"}, {"6007059", "99,50"}, {"6007055", "99,50"}}, {}},
        Fall{"a summary field without group totals is not checked", 2009, {{"6007071", "300"}}, {}},
        Fall{"present but empty group totals count 0", 2009, {{"6007071", "1"}, {"6007039", ""}, {"6007059", ""}},
             {listenMeldung(607840, {"6007071"}, 1, 1)}},
        Fall{"the group sums come in table order before the balances", 2008,
             {{"6007372", "9"}, {"6007341", "2"}, {"6007071", "1"}, {"6007039", "2"}},
             {listenMeldung(607839, {"6007071"}, 1, 1), listenMeldung(607835, {"6007372"}, 1, 1),
              feldMeldung(608010, "6007043", 1, 1), feldMeldung(608060, "6007345", 1, 1)}}),
    regelhilfen::NachName());

}  // namespace
