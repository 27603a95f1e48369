// Balances and pool-item sums of the asset schedule, through the whole rule set.
#include <gtest/gtest.h>

#include <vector>

#include "AnlageverzeichnisFall.h"

namespace {

using anlageverzeichnis::Feld;
using anlageverzeichnis::Fall;
using anlageverzeichnis::feldMeldung;

// Gives the two tables below a common suite. The inherited fixture sets the fields of a case, runs
// all rule families for its year and compares findings and error flag.
class BestandsabgleichTest : public anlageverzeichnis::Tabelle {};

// Because the whole rule set runs, a case must also keep the other families quiet or list their
// findings.
TEST_P(BestandsabgleichTest, ComparesTheEndWithStartPlusAdditionsLessDeductions) { pruefeFall(); }

// Total pool depreciation 6017399 over 6007394 = 30 and 6017393 = 20, each
// part balanced so that only the sum can report.
std::vector<Feld> sammelposten(const char* gesamt, const char* fruehere) {
    // fruehere fills both 6017393 and 6017392, so changing it moves the sum but never that part's
    // own balance. With "50" and "19,99" the parts give 49,99, and only the total is reported.
    return {{"6017399", gesamt}, {"6007394", "30"}, {"6007393", "30"}, {"6017393", fruehere}, {"6017392", fruehere}};
}

// The building balances as 1000 + 200 - 50 - 150 = 1000, and the vehicles miss by one: 100 - 10 -
// 20 - 30 = 40 against 41. The bound itself is a finding: 10 + 5 - 3 = 12 against 12,001 reports,
// 12,0009 passes. A finding names the end field even when that field is absent. For the pool items
// of 2009, 10 would equal 4 + 6, so the finding shows that 6007392 is left out in that year.
INSTANTIATE_TEST_SUITE_P(
    Differenzen, BestandsabgleichTest,
    ::testing::Values(
        Fall{"an absent end counts 0 against the difference", 2010, {{"6007015", "100"}, {"6007017", "0"}},
             {feldMeldung(608006, "6007023", 1, 1)}},
        Fall{"nothing present compares 0 with 0", 2010, {}, {}},
        Fall{"2006 checks no balance", 2006, {{"6007015", "100"}}, {}},
        Fall{"2007 checks the balances", 2007, {{"6007015", "100"}}, {feldMeldung(608006, "6007023", 1, 1)}},
        Fall{"a balanced building", 2008,
             {{"6007035", "1000"}, {"6007037", "200"}, {"6007039", "50"}, {"6007041", "150"}, {"6007043", "1000"}},
             {}},
        Fall{"0.001 off is a finding", 2008,
             {{"6007513", "10"}, {"6007515", "5"}, {"6007517", "3"}, {"6007519", "12,001"}},
             {feldMeldung(608080, "6007519", 1, 1)}},
        Fall{"just under 0.001 passes", 2008,
             {{"6007513", "10"}, {"6007515", "5"}, {"6007517", "3"}, {"6007519", "12,0009"}}, {}},
        Fall{"a non-numeric end counts 0", 2008, {{"6007423", "abc"}}, {}},
        Fall{"a non-numeric end against an amount", 2008, {{"6007423", "abc"}, {"6007415", "5"}},
             {feldMeldung(608070, "6007423", 1, 1)}},
        Fall{"three deductions of the vehicles", 2009,
             {{"6007315", "100"}, {"6007319", "10"}, {"6007321", "20"}, {"6007323", "30"}, {"6007325", "41"}},
             {feldMeldung(608055, "6007325", 1, 1)}},
        Fall{"2009 checks goodwill", 2009, {{"6007223", "1"}}, {feldMeldung(608040, "6007223", 1, 1)}},
        Fall{"2010 does not check goodwill", 2010, {{"6007223", "1"}, {"6007243", "1"}}, {}},
        Fall{"2010 checks the intangible assets of its own layout", 2010, {{"6007229", "5"}},
             {feldMeldung(608046, "6007229", 1, 1)}},
        Fall{"2009 does not check the layout of 2010", 2009, {{"6007229", "5"}}, {}},
        Fall{"2008 pool items with their cost", 2008, {{"6007392", "4"}, {"6007393", "6"}, {"6007395", "11"}},
             {feldMeldung(608066, "6007395", 1, 1)}},
        Fall{"2009 pool items of the year without their cost", 2009,
             {{"6007392", "4"}, {"6007393", "6"}, {"6007395", "10"}}, {feldMeldung(608067, "6007395", 1, 1)}},
        Fall{"2010 pool items of 2007 and 2008", 2010, {{"6017398", "1"}}, {feldMeldung(608071, "6017398", 1, 1)}},
        Fall{"2009 does not check the pool items of 2007 and 2008", 2009, {{"6017398", "1"}}, {}}),
    regelhilfen::NachName());

// Which parts count depends on the year: 6017397 = 20 completes 30 + 20 = 50 in 2010, while 2009
// sees only 30 and reports. A present total is compared even without any part, so 5 against 0 is a
// finding and 0 is not. The last case sets its fields in another order than it expects the
// findings, which pins the order to the rule set and not to the input.
INSTANTIATE_TEST_SUITE_P(
    Sammelposten, BestandsabgleichTest,
    ::testing::Values(
        Fall{"2009 total depreciation matches", 2009, sammelposten("50", "20"), {}},
        Fall{"2009 total depreciation one cent off", 2009, sammelposten("50", "19,99"),
             {feldMeldung(608069, "6017399", 1, 1)}},
        Fall{"2010 total depreciation without any part must be 0", 2010, {{"6017399", "5"}},
             {feldMeldung(608072, "6017399", 1, 1)}},
        Fall{"2010 total depreciation of 0 without any part", 2010, {{"6017399", "0"}}, {}},
        Fall{"2010 adds the pool items of 2007 and 2008", 2010,
             {{"6017399", "50"}, {"6007394", "30"}, {"6007393", "30"}, {"6017397", "20"}, {"6017396", "20"}}, {}},
        Fall{"2009 leaves the pool items of 2007 and 2008 out", 2009,
             {{"6017399", "50"}, {"6007394", "30"}, {"6007393", "30"}, {"6017397", "20"}, {"6017396", "20"}},
             {feldMeldung(608069, "6017399", 1, 1)}},
        Fall{"2008 does not check the total depreciation of pool items", 2008, {{"6017399", "5"}}, {}},
        Fall{"the pool-item sum comes between the pool items and the shares", 2009,
             {{"6007423", "1"}, {"6017399", "1"}, {"6007395", "1"}},
             {feldMeldung(608067, "6007395", 1, 1), feldMeldung(608069, "6017399", 1, 1),
              feldMeldung(608070, "6007423", 1, 1)}}),
    regelhilfen::NachName());

}  // namespace
