// The main form's rules on reserves, deduction amounts, the interest threshold
// and the carried amounts, through the whole rule set.
#include <gtest/gtest.h>

#include "HauptvordruckFall.h"
#include "checks/MeldungAusgabe.h"

namespace {

using namespace hauptvordrucktest;

// Runs the main form's whole rule set on tabled cases and compares the findings with those listed
// in the row. A row gives a name, a year, the filled fields and the expected findings, and some
// rows add a further list of field keys. The four tables below feed the same test body, so a new
// case needs only a new row. Many checks change their number with the year, so a row's year
// decides which of several sibling checks it reaches.
class RuecklagenUndAbzuegeTest : public HauptvordruckFall, public ::testing::WithParamInterface<Fall> {};

TEST_P(RuecklagenUndAbzuegeTest, ReportsWhatTheRowOfTheCheckSays) { pruefeFall(GetParam()); }

// The year picks the check: a releases total alone is 600881 in 2008, 600882 in 2009 and 600883 in
// 2010. In 2008 6006002 still counts, so 500 + 200 = 700 passes; in 2009 it no longer does. For
// the formations total 60 + 40 = 100 passes although 6005402 holds 8, because a release is no part
// of that sum. A fifth of 1000 less a cent is 199,99, which passes, while 199,98 is reported on
// both fields. For 600874 an item of 500 against a sale of 400 is reported, 400 against 400 is
// not.
INSTANTIATE_TEST_SUITE_P(
    Ruecklagen, RuecklagenUndAbzuegeTest,
    ::testing::Values(
        Fall{"600878 a release without the releases total", 2010, {{"6005902", "100"}},
             {N(600878, "Orlu_600878", "6006302")}},
        Fall{"600881 releases total without any release", 2008, {{"6006302", "100"}}, {L(600881, "6006302")}},
        Fall{"600882 the old savings depreciation no longer counts", 2009, {{"6006302", "100"}, {"6006002", "100"}},
             {L(600882, "6006302")}},
        Fall{"600883 releases total without any release", 2010, {{"6006302", "700"}},
             {N(600883, "Orlu_600883", "6006302")}},
        Fall{"600891 releases total is the sum", 2008, {{"6006302", "700"}, {"6005902", "500"}, {"6006002", "200"}},
             {}},
        Fall{"600891 releases total is not the sum", 2008, {{"6006302", "700"}, {"6005902", "500"}},
             {L(600891, "6006302")}},
        Fall{"600892 releases total is not the sum", 2009,
             {{"6006302", "700"}, {"6005902", "500"}, {"6006201", "100"}}, {L(600892, "6006302")}},
        Fall{"600899 releases total is the exact sum", 2010,
             {{"6006302", "700"}, {"6005902", "500"}, {"6005402", "200"}}, {}},
        Fall{"600899 releases total is not the exact sum", 2010, {{"6006302", "700"}, {"6006102", "600"}},
             {N(600899, "Orlu_600899", "6006302")}},
        Fall{"600861 formations total without any formation", 2008, {{"6006301", "100"}}, {L(600861, "6006301")}},
        Fall{"600871 formations total is not the sum", 2008, {{"6006301", "100"}, {"6005901", "60"}},
             {L(600871, "6006301")}},
        Fall{"600871 formations total is the sum", 2008,
             {{"6006301", "100"}, {"6005901", "60"}, {"6005401", "40"}, {"6005402", "8"}}, {}},
        Fall{"600872 compensating item without its release", 2009, {{"6005401", "100"}}, {L(600872, "6005401")}},
        Fall{"600873 release of a fifth less a cent", 2009, {{"6005401", "1000"}, {"6005402", "199,99"}}, {}},
        Fall{"600873 release below a fifth less a cent", 2009, {{"6005401", "1000"}, {"6005402", "199,98"}},
             {L(600873, "6005401"), L(600873, "6005402")}},
        Fall{"600874 compensating item above the sale of fixed assets",
             2009,
             {{"6005401", "500"}, {"6005402", "100"}, {"6000801", "400"}, {"6001201", "400"}},
             {L(600874, "6005401"), L(600874, "6000801")},
             {"6005501"}},
        Fall{"600874 equal amounts pass", 2009,
             {{"6005401", "400"}, {"6005402", "100"}, {"6000801", "400"}, {"6001201", "400"}}, {}, {"6005501"}},
        Fall{"600862 formations total without any formation", 2009, {{"6006301", "100"}}, {L(600862, "6006301")}},
        Fall{"600875 hidden reserves transferred count from 2009", 2009, {{"6006301", "100"}, {"6006901", "100"}},
             {}},
        Fall{"600875 formations total is not the sum", 2009, {{"6006301", "100"}, {"6006901", "90"}},
             {L(600875, "6006301")}}),
    regelhilfen::NachName());

// The third value of a field is its row, and the last number in W names the row at fault: row 3
// lacks 6005503 and is reported, while the complete row 1 stays quiet, although row 3 is entered
// first. The totals add up over the rows, so 1000 + 500 = 1500 passes and 1400 is reported. Unlike
// the reserves totals, 6005505 with no row at all gives no finding. Rows 7 and 99 show that
// numbering need not start at 1 or be without gaps.
INSTANTIATE_TEST_SUITE_P(
    Abzugsbetraege, RuecklagenUndAbzuegeTest,
    ::testing::Values(
        Fall{"600895 a row without the cost", 2008,
             {{"6005502", "Kasse", 3}, {"6005504", "1000", 3}, {"6005502", "PC", 1}, {"6005503", "2000", 1},
              {"6005504", "800", 1}},
             {W(600895, 1, 3)}},
        Fall{"600897 a row with only the amount", 2009, {{"6005504", "1000", 7}}, {W(600897, 1, 7)}},
        Fall{"600896 total of the amounts of two rows", 2008,
             {{"6005505", "1500"}, {"6005502", "PC", 1}, {"6005503", "2000", 1}, {"6005504", "1000", 1},
              {"6005502", "Kasse", 2}, {"6005503", "900", 2}, {"6005504", "500", 2}},
             {}},
        Fall{"600896 total without any row", 2008, {{"6005505", "1500"}}, {}},
        Fall{"600896 total is not the sum of the rows", 2008,
             {{"6005505", "1400"}, {"6005502", "PC", 1}, {"6005503", "2000", 1}, {"6005504", "1000", 1},
              {"6005502", "Kasse", 2}, {"6005503", "900", 2}, {"6005504", "500", 2}},
             {L(600896, "6005505")}},
        Fall{"600898 total is not the sum of the rows", 2009,
             {{"6005505", "1400"}, {"6005502", "PC", 99}, {"6005503", "2000", 99}, {"6005504", "1000", 99}},
             {L(600898, "6005505")}},
        Fall{"600893 an addition row with only the asset", 2009, {{"6007802", "PC", 5}}, {W(600893, 1, 5)}},
        Fall{"600894 total of the additions is not their sum", 2009,
             {{"6008103", "100"}, {"6007802", "PC", 1}, {"6007803", "2000", 1}, {"6007804", "50", 1}},
             {L(600894, "6008103")}}),
    regelhilfen::NachName());

// Interest on debts above the threshold with the private uses as receipts and
// the vehicle costs that cover them.
Fall zinsFall(const char* name, std::vector<Feld> felder, std::vector<std::string> meldungen) {
    // The base sits just under the threshold and already holds the fault: interest of 1500 leaves
    // 550 to reach 2050, and the withdrawals of 3400 are below the private uses of 3000 + 500 =
    // 3500. A row therefore only has to move the interest over the threshold to make 600900
    // report. Changing one of these amounts shifts all the rows built on it.
    const std::vector<Feld> grundlage = {{"6003801", "1500"}, {"6000901", "3000"}, {"6001001", "500"},
                                         {"6002601", "3000"}, {"6006601", "3400"}};
    // The base goes in front of the row's own fields. The vector is a parameter taken by value, so
    // the row's list is extended here without touching anything of the caller. The rows use none
    // of the base keys; one that did would enter the same field twice.
    felder.insert(felder.begin(), grundlage.begin(), grundlage.end());
    // The year is fixed to 2009, which is why the cases of 2010 in the table below are written out
    // as full rows instead of going through this helper.
    return {name, 2009, felder, meldungen, {"6005501", "6005601"}};
}

// 1500 + 550,00 is exactly 2050 and leaves the check out; 550,01 makes it 2050,01, and 3400
// against 3500 is then reported. The sale of 100 silences the check although the withdrawals are
// still too low, and 6001201 rises to 3600 with it so that the receipts still add up. In 2010 the
// interest stands in 6004303 and the missing 6006601 itself is reported; there 6005301 is 3000
// plus the interest, 5050,01 or 5050,00.
INSTANTIATE_TEST_SUITE_P(
    Schuldzinsen, RuecklagenUndAbzuegeTest,
    ::testing::Values(
        zinsFall("600900 interest of exactly 2050 leaves the check out",
                 {{"6003802", "550,00"}, {"6005301", "550,00"}, {"6001201", "3500"}}, {}),
        zinsFall("600900 withdrawals below the private uses",
                 {{"6003802", "550,01"}, {"6005301", "550,01"}, {"6001201", "3500"}}, {L(600900, "6006601")}),
        zinsFall("600900 a sale of fixed assets leaves the check out",
                 {{"6003802", "550,01"}, {"6005301", "550,01"}, {"6000801", "100"}, {"6001201", "3600"}}, {}),
        Fall{"600901 interest above 2050 without the withdrawals",
             2010,
             {{"6004303", "2050,01"}, {"6000901", "3000"}, {"6002601", "3000"}, {"6005301", "5050,01"},
              {"6001201", "3000"}},
             {N(600901, "Orlu_600901", "6006601")},
             {"6005501", "6005601"}},
        Fall{"600901 interest of exactly 2050",
             2010,
             {{"6004303", "2050,00"}, {"6000901", "3000"}, {"6002601", "3000"}, {"6005301", "5050,00"},
              {"6001201", "3000"}},
             {},
             {"6005501", "6005601"}},
        Fall{"602010 total of the deductible parts without any part", 2009, {{"6004401", "100"}},
             {L(602010, "6004401")}},
        Fall{"602021 total of the deductible parts is not their sum", 2009,
             {{"6004401", "100"}, {"6003802", "90"}, {"6005301", "90"}}, {L(602021, "6004401")}, {"6005601"}}),
    regelhilfen::NachName());

// The carried amounts are compared in every year; 2004 runs little else.
INSTANTIATE_TEST_SUITE_P(
    Uebertraege, RuecklagenUndAbzuegeTest,
    ::testing::Values(
        Fall{"604010 releases carried within 0.001", 2004, {{"6001101", "100"}, {"6006302", "100,0005"}}, {}},
        Fall{"604010 releases carried wrongly", 2004, {{"6001101", "100"}, {"6006302", "100,01"}},
             {L(604010, "6001101"), L(604010, "6006302")}},
        Fall{"604020 formations carried wrongly", 2004, {{"6005201", "100"}, {"6006301", "50"}},
             {L(604020, "6005201"), L(604020, "6006301")}},
        Fall{"604030 receipts carried wrongly", 2004, {{"6005501", "100"}},
             {L(604030, "6005501"), L(604030, "6001201")}},
        Fall{"604040 expenses carried wrongly", 2004, {{"6005601", "100"}},
             {L(604040, "6005601"), L(604040, "6005301")}},
        Fall{"606400 disposals of shares without the part relevant for tax", 2010, {{"6007428", "100"}},
             {K(606400, "6007421"), K(606400, "6007428")}},
        Fall{"606400 not before 2010", 2009, {{"6007428", "100"}}, {}}),
    regelhilfen::NachName());

}  // namespace
