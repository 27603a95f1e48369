// The checks of the interest-on-debts sheet, through the rule set.
#include <gtest/gtest.h>

#include <vector>

#include "SchuldzinsenFall.h"
#include "checks/Schrankennaehe.h"

namespace {

using regelhilfen::Feld;
using regelhilfen::namenloseMeldung;
using schuldzinsentest::benannt;
using schuldzinsentest::liste;
using schuldzinsentest::RegelFall;

// Checks the arithmetic of the interest sheet and its agreement with the main form, year by year.
// Most cases are table rows that the inherited pruefeFall enters, runs and compares, findings and
// flag together. A row fills just the lines its check needs, because many checks stay quiet while
// one of their lines is missing; where a neighbouring check would speak up, the row either
// satisfies it or lists its finding. Two further parts cover the error flag and amounts close to a
// tolerance bound.
class SchuldzinsenblattTest : public schuldzinsentest::SchuldzinsenTabelle {};

TEST_P(SchuldzinsenblattTest, ReportsWhatTheSheetGetsWrong) { pruefeFall(); }

// A sheet whose lines agree with each other and with the main form.
std::vector<Feld> stimmigesBlatt(int32_t jahr) {
    // The lines depend on each other, so changing one amount means following it through: 30000 +
    // 5000 = 35000, 50000 - 35000 = 15000, 1000 - 400 = 600, 15000 + 2000 - 600 = 16400, and six
    // per cent of that is 984. The maximum is 5000 - 500 - 2050 = 2450, and the lower of 984 and
    // 2450 is carried to 6013901. 6006601 and 6006701 repeat 6012501 and 6012301 for the
    // comparison with the main form.
    std::vector<Feld> felder = {
        {"6012501", "50000,00"}, {"6012201", "30000,00"}, {"6012301", "5000,00"},  {"6012401", "35000,00"},
        {"6012402", "35000,00"}, {"6012601", "15000,00"}, {"6012901", "15000,00"}, {"6013001", "2000,00"},
        {"6012701", "1000,00"},  {"6012801", "400,00"},   {"6013201", "600,00"},   {"6013202", "600,00"},
        {"6013301", "16400,00"}, {"6013401", "984,00"},   {"6013501", "5000,00"},  {"6013601", "500,00"},
        {"6013701", "2050,00"},  {"6013801", "2450,00"},  {"6013901", "984,00"},   {"6006601", "50000,00"},
        {"6006701", "5000,00"},
    };
    // The result of the sheet is compared with a different line of the main form from 2010 on, so
    // the 984 must go to the key of the year; under the other key the sheet would not agree for
    // 2010.
    felder.push_back({jahr >= 2010 ? "6007102" : "6003801", "984,00"});
    return felder;
}

// Expected list of a clean case, which makes pruefeFall demand a flag of 0 as well.
const std::vector<std::string> kKeine;

// The number of forms decides what is looked at. With 0 even filled fields give nothing, including
// 6001101, which would otherwise break a pair of 2010. A field in instance 2 is reported with
// number 2 when there are two forms, and is ignored when the count stays at its default of 1.
INSTANTIATE_TEST_SUITE_P(
    Rahmen, SchuldzinsenblattTest,
    ::testing::Values(
        RegelFall{"a consistent sheet of 2008 is clean", 2008, stimmigesBlatt(2008), kKeine},
        RegelFall{"a consistent sheet of 2009 is clean", 2009, stimmigesBlatt(2009), kKeine},
        RegelFall{"a consistent sheet of 2010 is clean", 2010, stimmigesBlatt(2010), kKeine},
        RegelFall{"no ORLU form: nothing is checked, also in 2010", 2010, {{"6013501", "1"}, {"6001101", "1"}}, kKeine, 0},
        RegelFall{"the second form instance reports its own number",
                  2009,
                  {{"6013501", "1", 1, 2}},
                  {regelhilfen::listenMeldung(606461, {"6013501"}, 2, 1)},
                  2},
        RegelFall{"a field of an instance beyond the form count is not checked", 2009, {{"6013501", "1", 1, 2}},
                  kKeine}),
    regelhilfen::NachName());

// 60 + 39 = 99 misses 100 by one: from 2007 that is reported as 607410, in 2006 it is tolerated,
// and only 60 + 30 = 90 brings 606410. For 607420 the sheet should show 100 - 80 = 20, not 10;
// 6012901 repeats the 10 so that 606481 has nothing to add. The cumulated amount is 80 + 30 - 10 =
// 100, and with 11 deducted it is 99 and reported.
INSTANTIATE_TEST_SUITE_P(
    Summen, SchuldzinsenblattTest,
    ::testing::Values(
        // 607410 / 606410: 6012401 = 6012201 + 6012301
        RegelFall{"subtotal off by one from 2007", 2009, {{"6012401", "100"}, {"6012201", "60"}, {"6012301", "39"}},
                  {liste(607410, "6012401")}},
        RegelFall{"subtotal off by one is within 2006's tolerance", 2006,
                  {{"6012401", "100"}, {"6012201", "60"}, {"6012301", "39"}}, kKeine},
        RegelFall{"subtotal off by ten in 2006", 2006, {{"6012401", "100"}, {"6012201", "60"}, {"6012301", "30"}},
                  {liste(606410, "6012401")}},
        // 607415: 6012402 = 6012401, from 2007 only
        RegelFall{"deducted subtotal differs", 2009, {{"6012401", "100"}, {"6012402", "99"}},
                  {liste(607415, "6012402")}},
        RegelFall{"deducted subtotal is not compared before 2007", 2006, {{"6012401", "100"}, {"6012402", "90"}},
                  kKeine},
        // 607420: 6012601 = 6012501 - 6012402; 6012901 carries the over-withdrawal (606481)
        RegelFall{"over-withdrawal of the year differs",
                  2009,
                  {{"6012601", "10"}, {"6012501", "100"}, {"6012402", "80"}, {"6012901", "10"}},
                  {liste(607420, "6012601")}},
        // 607430: 6013301 = 6012901 + 6013001 - 6013202
        RegelFall{"cumulated amount matches", 2009,
                  {{"6013301", "100"}, {"6012901", "80"}, {"6013001", "30"}, {"6013202", "10"}}, kKeine},
        RegelFall{"cumulated amount differs", 2009,
                  {{"6013301", "100"}, {"6012901", "80"}, {"6013001", "30"}, {"6013202", "11"}},
                  {liste(607430, "6013301")}},
        RegelFall{"cumulated amount differs in 2005", 2005,
                  {{"6013301", "100"}, {"6012901", "80"}, {"6013001", "30"}, {"6013202", "20"}},
                  {liste(606430, "6013301")}}),
    regelhilfen::NachName());

// The sign is judged in whole cents: -0,01 is minus one cent, -0,009 is cut to 0. The two huge
// amounts guard against overflow, since -50000000,00 is -5000000000 cents and no longer fits 32
// bits, and the 24-digit one does not fit 64. In 607450 a missing line counts as 0, so 300 without
// a loss should give 300 and a loss of 100 alone gives -100. The rows with 200 and 201 fill
// 6013202 alike, to keep 607426 out. Where both report, 607426 comes first.
INSTANTIATE_TEST_SUITE_P(
    Restbetrag, SchuldzinsenblattTest,
    ::testing::Values(
        // 606425: a negative remaining amount in whole cents, with 6013202 present
        RegelFall{"minus one cent is negative", 2009, {{"6013201", "-0,01"}, {"6013202", "0"}},
                  {liste(606425, "6013202")}},
        RegelFall{"less than a cent truncates to zero", 2009, {{"6013201", "-0,009"}, {"6013202", "0"}}, kKeine},
        RegelFall{"negative without 6013202", 2009, {{"6013201", "-5"}}, kKeine},
        RegelFall{"negative beyond 32 bits of cents", 2005, {{"6013201", "-50000000,00"}, {"6013202", "0"}},
                  {liste(606425, "6013202")}},
        RegelFall{"negative beyond 64 bits of cents", 2005,
                  {{"6013201", "-999999999999999999999999"}, {"6013202", "0"}}, {liste(606425, "6013202")}},
        // 607426: a positive remaining amount must be carried to 6013202 exactly
        RegelFall{"positive remainder not carried", 2009, {{"6013201", "100"}},
                  {benannt("Orlu_607426", 607426, "6013201")}},
        RegelFall{"positive remainder carried with other decimals", 2009, {{"6013201", "100"}, {"6013202", "100,00"}},
                  kKeine},
        RegelFall{"positive remainder carried a cent short", 2009, {{"6013201", "100"}, {"6013202", "99,99"}},
                  {benannt("Orlu_607426", 607426, "6013201")}},
        RegelFall{"zero remainder need not be carried", 2009, {{"6013201", "0"}}, kKeine},
        RegelFall{"positive remainder not carried before 2007", 2006, {{"6013201", "100"}}, kKeine},
        // 607450: 6013201 = 6012701 - 6012801
        RegelFall{"remainder from under-withdrawals and loss", 2009,
                  {{"6012701", "300"}, {"6012801", "100"}, {"6013201", "200"}, {"6013202", "200"}}, kKeine},
        RegelFall{"remainder from under-withdrawals and loss differs", 2009,
                  {{"6012701", "300"}, {"6012801", "100"}, {"6013201", "201"}, {"6013202", "201"}},
                  {liste(607450, "6013201")}},
        RegelFall{"remainder from the loss alone", 2009, {{"6012801", "100"}, {"6013201", "-100"}}, kKeine},
        RegelFall{"a positive remainder not carried and not matching, in check order", 2009,
                  {{"6012701", "300"}, {"6013201", "200"}},
                  {benannt("Orlu_607426", 607426, "6013201"), liste(607450, "6013201")}}),
    regelhilfen::NachName());

// Six per cent of 10000 is 600, so 600,01 passes, while 600,02 and 599,98 lie on the bound and are
// reported. For 0,25 the product 0,015 is rounded to 0,02, which is 0,015 away from 0,035 and
// passes; unrounded it would be 0,02 away and fail. A negative cumulated amount is left to 606426:
// -500 with interest 0 is clean, although the product would be -30. The rows for 607460 set
// 6013701 to 2050 because any other value would bring 606461 as well.
INSTANTIATE_TEST_SUITE_P(
    Zinsen, SchuldzinsenblattTest,
    ::testing::Values(
        // 607440: 6013401 = 6013301 x 0,06, rounded to the cent, within 0,02 (strictly)
        RegelFall{"six per cent just inside the tolerance", 2009, {{"6013301", "10000"}, {"6013401", "600,01"}},
                  kKeine},
        RegelFall{"six per cent on the upper bound", 2009, {{"6013301", "10000"}, {"6013401", "600,02"}},
                  {liste(607440, "6013401")}},
        RegelFall{"six per cent on the lower bound", 2009, {{"6013301", "10000"}, {"6013401", "599,98"}},
                  {liste(607440, "6013401")}},
        RegelFall{"the product is rounded before the comparison", 2009, {{"6013301", "0,25"}, {"6013401", "0,035"}},
                  kKeine},
        RegelFall{"zero cumulated amount is compared too", 2009, {{"6013301", "0"}, {"6013401", "0,02"}},
                  {liste(607440, "6013401")}},
        RegelFall{"six per cent is not compared before 2007", 2006, {{"6013301", "10000"}, {"6013401", "1"}},
                  kKeine},
        // 606426: no interest without over-withdrawals
        RegelFall{"negative cumulated amount and no interest", 2009, {{"6013301", "-500"}, {"6013401", "0"}},
                  kKeine},
        RegelFall{"negative cumulated amount with interest", 2009, {{"6013301", "-500"}, {"6013401", "1"}},
                  {liste(606426, "6013401")}},
        RegelFall{"negative cumulated amount with interest in 2005", 2005, {{"6013301", "-500"}, {"6013401", "1"}},
                  {liste(606426, "6013401")}},
        // 607460: 6013801 = max(0, 6013501 - 6013601 - 6013701)
        RegelFall{"maximum of the non-deductible interest", 2009,
                  {{"6013501", "5000"}, {"6013601", "500"}, {"6013701", "2050"}, {"6013801", "2450"}}, kKeine},
        RegelFall{"maximum a cent off", 2009,
                  {{"6013501", "5000"}, {"6013601", "500"}, {"6013701", "2050"}, {"6013801", "2450,01"}},
                  {liste(607460, "6013801")}},
        RegelFall{"a negative difference is compared as zero", 2009,
                  {{"6013501", "1000"}, {"6013701", "2050"}, {"6013801", "0"}}, kKeine},
        RegelFall{"the negative difference itself does not count", 2009,
                  {{"6013501", "1000"}, {"6013701", "2050"}, {"6013801", "-1050"}}, {liste(607460, "6013801")}},
        // 606461 twice: the fixed reduction is missing, or it is not 2050
        RegelFall{"interest paid without the reduction", 2009, {{"6013501", "100"}}, {liste(606461, "6013501")}},
        RegelFall{"reduction of 2050", 2009, {{"6013501", "100"}, {"6013701", "2050"}}, kKeine},
        RegelFall{"reduction a cent above 2050", 2005, {{"6013501", "100"}, {"6013701", "2050,01"}},
                  {liste(606461, "6013701")}},
        RegelFall{"reduction without interest paid", 2009, {{"6013701", "10"}}, kKeine}),
    regelhilfen::NachName());

INSTANTIATE_TEST_SUITE_P(
    Uebernahme, SchuldzinsenblattTest,
    ::testing::Values(
        // 606475 (named Orlu_606470): 6013901 is the host's minimum of 6013401 and 6013801
        RegelFall{"the lower of the two lines", 2009, {{"6013401", "60"}, {"6013801", "70"}, {"6013901", "60,00"}},
                  kKeine},
        RegelFall{"the higher of the two lines", 2009, {{"6013401", "60"}, {"6013801", "70"}, {"6013901", "70"}},
                  {benannt("Orlu_606470", 606475, "6013901")}},
        RegelFall{"the minimum of the one line present", 2009, {{"6013801", "70"}, {"6013901", "70"}}, kKeine},
        RegelFall{"a line below the one present", 2006, {{"6013801", "70"}, {"6013901", "60"}},
                  {benannt("Orlu_606470", 606475, "6013901")}},
        RegelFall{"the minimum is not compared in 2005", 2005, {{"6013801", "70"}, {"6013901", "60"}}, kKeine},
        // 606471 (2007 to 2009): 6013901 as on line 42 of the main form, reported on both
        RegelFall{"line 42 differs in 2009", 2009, {{"6013901", "60"}, {"6003801", "61"}},
                  {liste(606471, "6013901"), liste(606471, "6003801")}},
        RegelFall{"line 42 is not compared in 2006", 2006, {{"6013901", "60"}, {"6003801", "61"}}, kKeine},
        // 606476 (from 2010): 6013901 as on line 71; then the pair 606468 of 2010
        RegelFall{"line 71 differs in 2010, line 42 is not compared", 2010,
                  {{"6013901", "60"}, {"6007102", "61"}, {"6003801", "61"}},
                  {liste(606476, "6013901"), schuldzinsentest::orlu(606468, "6013901")}},
        RegelFall{"line 71 is not compared in 2009", 2009, {{"6013901", "60"}, {"6007102", "61"}}, kKeine},
        // 606481: a non-negative 6012601 is carried to 6012901
        RegelFall{"zero over-withdrawal not carried", 2009, {{"6012601", "0"}}, {liste(606481, "6012601")}},
        RegelFall{"zero over-withdrawal carried", 2009, {{"6012601", "0"}, {"6012901", "0"}}, kKeine},
        RegelFall{"over-withdrawal carried a unit short", 2006, {{"6012601", "100"}, {"6012901", "99"}},
                  {liste(606481, "6012601")}},
        RegelFall{"over-withdrawal not carried in 2005", 2005, {{"6012601", "100"}}, kKeine},
        // 606491, 606492, 606493: under-withdrawals, reported with the empty rule name
        RegelFall{"under-withdrawal with an over-withdrawal line", 2009,
                  {{"6012601", "-100"}, {"6012901", "5"}, {"6012701", "100"}},
                  {namenloseMeldung(606491, "6012901", 1, 1)}},
        RegelFall{"under-withdrawal with a zero over-withdrawal line", 2009,
                  {{"6012601", "-100"}, {"6012901", "0"}, {"6012701", "100"}}, kKeine},
        RegelFall{"under-withdrawal not carried", 2009, {{"6012601", "-100"}},
                  {namenloseMeldung(606492, "6012701", 1, 1)}},
        RegelFall{"under-withdrawal carried too small", 2009, {{"6012601", "-100"}, {"6012701", "50"}},
                  {namenloseMeldung(606493, "6012601", 1, 1)}},
        RegelFall{"under-withdrawal carried in full", 2009, {{"6012601", "-100"}, {"6012701", "100"}}, kKeine},
        RegelFall{"under-withdrawal not checked in 2005", 2005, {{"6012601", "-100"}}, kKeine},
        // 606600, 606610: withdrawals and deposits as on the main form, reported on both
        RegelFall{"withdrawals differ from the main form", 2009, {{"6012501", "1000"}, {"6006601", "1000,5"}},
                  {liste(606600, "6012501"), liste(606600, "6006601")}},
        RegelFall{"deposits differ from the main form", 2007, {{"6012301", "500"}, {"6006701", "400"}},
                  {liste(606610, "6012301"), liste(606610, "6006701")}},
        RegelFall{"deposits are not compared in 2006", 2006, {{"6012301", "500"}, {"6006701", "400"}}, kKeine}),
    regelhilfen::NachName());

// Built on the fixture without table rows, so that the test can set the flag itself before it
// calls pruefe.
class SchuldzinsenFlagTest : public schuldzinsentest::SchuldzinsenFall {};

// The table cases start with the flag at 0 and so could not tell a rule set that leaves the flag
// alone from one that clears it.
TEST_F(SchuldzinsenFlagTest, NeverResetsTheErrorFlag) {
    // Must come before the run: it stands for an error that was already noted when the rule set is
    // called.
    fehlerFlag = 1;
    // No field is entered, but the form count defaults to 1, so the rules do run over an empty
    // sheet; with 0 forms nothing would be checked.
    pruefe(2009);
    // Without this the last check would prove little, because a finding in this run would also
    // leave the flag at 1.
    EXPECT_TRUE(sammler.meldungen().empty());
    EXPECT_EQ(fehlerFlag, 1);
}

// In the neighbourhood of the bound: line 42 against the sheet's result
// (606471, 0.001) and, in 2006, the subtotal against its lines (606410, 2.01).
std::vector<RegelFall> blattAnDerSchranke() {
    // Static because the cases keep only a pointer to the characters of each name. The strings
    // must outlive this function, as the tests read the names long after it has returned; with a
    // local vector the pointers would dangle.
    static const std::vector<schrankennaehe::Abstand> tausendstel = schrankennaehe::um(schrankennaehe::kTausendstel);
    static const std::vector<schrankennaehe::Abstand> alt = schrankennaehe::um(schrankennaehe::kAlt);
    std::vector<RegelFall> faelle;
    // Taken by reference for the same reason: c_str() of a copy would point into a string that
    // ends with the loop step.
    for (const schrankennaehe::Abstand& a : tausendstel) {
        // 2009 lies within the years of 606471, and with 6013401 and 6013801 left empty no other
        // finding mixes in. An amount outside the bound is reported on both fields, in this order.
        faelle.push_back({a.name.c_str(), 2009, {{"6003801", a.wert}, {"6013901", a.vergleichswert}},
                          a.innen ? kKeine : std::vector<std::string>{liste(606471, "6013901"), liste(606471, "6003801")}});
    }
    for (const schrankennaehe::Abstand& a : alt) {
        // The missing 6012301 counts as 0, so 6012401 is compared with 6012201 alone. The year has
        // to be 2006: from 2007 the same difference is judged by 607410, which already reports a
        // difference of one.
        faelle.push_back({a.name.c_str(), 2006, {{"6012401", a.wert}, {"6012201", a.vergleichswert}},
                          a.innen ? kKeine : std::vector<std::string>{liste(606410, "6012401")}});
    }
    return faelle;
}

// The cases of both bounds share one instantiation, and GoogleTest demands distinct test names
// within it, so the names that schrankennaehe::um gives for the two bounds must not coincide.
INSTANTIATE_TEST_SUITE_P(Toleranzgrenze, SchuldzinsenblattTest, ::testing::ValuesIn(blattAnDerSchranke()),
                         regelhilfen::NachName());

}  // namespace
