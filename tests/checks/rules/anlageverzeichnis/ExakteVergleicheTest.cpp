// Exact-decimal comparisons of the asset schedule, through the whole rule set.
#include <gtest/gtest.h>

#include <vector>

#include "AnlageverzeichnisFall.h"

namespace {

using anlageverzeichnis::exakteMeldung;
using anlageverzeichnis::Feld;
using anlageverzeichnis::Fall;
using anlageverzeichnis::feldMeldung;

// Holds the comparisons that allow no tolerance at all, unlike the balances and column totals,
// which pass a difference below 0.001.
class ExakteVergleicheTest : public anlageverzeichnis::Tabelle {};

// The expected list covers the other families too, so a balance upset by a case's fields has to
// appear in it.
TEST_P(ExakteVergleicheTest, ComparesExactDecimalAmounts) { pruefeFall(); }

// Intangible assets of 2010, cost: 6007245 = 100,10 and 200,20 against total 6007224.
std::vector<Feld> lizenzen(const char* summe) {
    // Both rows carry a text in 6007244, since an amount without one brings a finding of its own
    // (606515). The sum is 300,30, made of decimals that have no exact binary form.
    return {{"6007244", "Lizenz", 1}, {"6007245", "100,10", 1}, {"6007244", "Software", 2},
            {"6007245", "200,20", 2}, {"6007224", summe, 1}};
}

// Pool depreciation 6017399 against the main form's release 6003302; the pool
// items themselves balanced.
std::vector<Feld> sammelposten(const char* anlageverzeichnis, const char* hauptvordruck) {
    // 6007394 is the only part of the total and equals it, which keeps the pool-item sum (608069
    // or 608072) quiet. Only the main form's amount can then differ.
    return {{"6017399", anlageverzeichnis}, {"6003302", hauptvordruck}, {"6007394", anlageverzeichnis},
            {"6007393", anlageverzeichnis}};
}

// In these cases an odd number reports an absent total and the even one after it a wrong total. An
// empty amount still makes its column present: it asks for a total, and "0" satisfies it. In the
// last case 6007229 = 3 matches its column but is also the end value of a balance with no start,
// hence the closing 608046.
INSTANTIATE_TEST_SUITE_P(
    ImmaterielleSummen, ExakteVergleicheTest,
    ::testing::Values(
        Fall{"a column in row 37 without its total", 2010, {{"6007244", "Lizenz", 37}, {"6007245", "5", 37}},
             {exakteMeldung(607861, "6007224")}},
        Fall{"the column's sum equals the total", 2010, lizenzen("300,30"), {}},
        Fall{"the same value in fewer decimals is equal", 2010, lizenzen("300,3"), {}},
        Fall{"one cent off is a finding", 2010, lizenzen("300,31"), {exakteMeldung(607862, "6007224")}},
        Fall{"a tenth of a cent off is a finding", 2010, lizenzen("300,301"), {exakteMeldung(607862, "6007224")}},
        Fall{"a total without its column", 2010, {{"6007224", "5"}}, {}},
        Fall{"2009 compares no intangible assets exactly", 2009, {{"6007245", "5"}, {"6007246", "5"}, {"6007225", "1"}},
             {}},
        Fall{"a present but empty column needs its total", 2010, {{"6007244", "Lizenz"}, {"6007249", ""}},
             {exakteMeldung(607869, "6007228")}},
        Fall{"a present but empty column sums to 0", 2010, {{"6007244", "Lizenz"}, {"6007249", ""}, {"6007228", "0"}},
             {}},
        Fall{"a non-numeric total counts 0", 2010, {{"6007244", "Lizenz"}, {"6007248", "1"}, {"6007227", "eins"}},
             {exakteMeldung(607868, "6007227")}},
        Fall{"row 99 counts and row 100 never", 2010,
             {{"6007244", "Lizenz", 99}, {"6007245", "7", 99}, {"6007245", "1", 100}, {"6007224", "7"}}, {}},
        Fall{"a column only in row 100 needs no total", 2010, {{"6007245", "1", 100}}, {}},
        Fall{"presence and sum rules in column order", 2010,
             {{"6007244", "Lizenz"}, {"6007246", "1"}, {"6007247", "1"}, {"6007226", "2"}, {"6007250", "3"},
              {"6007229", "3"}},
             {exakteMeldung(607863, "6007225"), exakteMeldung(607866, "6007226"),
              feldMeldung(608046, "6007229", 1, 1)}}),
    regelhilfen::NachName());

// The finding falls on the main form's field, whichever side is wrong. Both amounts must be
// present: 250 against an absent total would differ if absence counted as 0. The case without the
// release uses 0 as its total, because any other amount without parts would bring a pool-item
// finding.
INSTANTIATE_TEST_SUITE_P(
    SammelpostenGegenHauptvordruck, ExakteVergleicheTest,
    ::testing::Values(
        Fall{"2009 equal amounts", 2009, sammelposten("250,00", "250,00"), {}},
        Fall{"2010 equal amounts in other decimals", 2010, sammelposten("250", "250,00"), {}},
        Fall{"2009 one cent off", 2009, sammelposten("250,00", "249,99"), {feldMeldung(607846, "6003302", 1, 1)}},
        Fall{"2010 a tenth of a cent off", 2010, sammelposten("250", "250,001"),
             {feldMeldung(607846, "6003302", 1, 1)}},
        Fall{"the main form's release absent", 2009, {{"6017399", "0"}}, {}},
        Fall{"the total depreciation absent", 2009, {{"6003302", "250"}}, {}},
        Fall{"2008 never compares them", 2008, {{"6017399", "250"}, {"6003302", "1"}}, {}},
        Fall{"2005 compares them from 2009 only", 2005, {{"6017399", "250"}, {"6003302", "1"}}, {}}),
    regelhilfen::NachName());

}  // namespace
