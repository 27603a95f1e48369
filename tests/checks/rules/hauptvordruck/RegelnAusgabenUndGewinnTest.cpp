// The main form's rules on the expenses, their total and the profit, through the whole rule set.
#include <gtest/gtest.h>

#include "HauptvordruckFall.h"
#include "checks/MeldungAusgabe.h"

namespace {

using namespace hauptvordrucktest;

// Each case starts from the clean main form, takes out the keys it names, lays its own fields over
// the rest and runs the rule set for its year. Because the whole rule set runs, a case has to keep
// the neighbouring checks quiet itself: a changed receipt needs a matching 6001201, and a changed
// total needs the field that carries it into the profit removed. Most rows go through mitAusgaben,
// which looks after the expenses' total; the others build a Fall directly. Findings are compared
// as texts, in order.
class AusgabenUndGewinnTest : public HauptvordruckFall, public ::testing::WithParamInterface<Fall> {};

// The fixture is built anew for each case, so the error flag starts at 0 and must end at 1 exactly
// when the case expects a finding. A missing finding, an extra one or a changed order fails the
// comparison.
TEST_P(AusgabenUndGewinnTest, ReportsWhatTheRowOfTheCheckSays) { pruefeFall(GetParam()); }

// Expenses with their total; the total carried into the profit is left out,
// so that only the expenses' own checks speak.
Fall mitAusgaben(const char* name, int32_t jahr, std::vector<Feld> ausgaben, const char* summe,
                 std::vector<std::string> meldungen, std::vector<std::string> ohne = {}) {
    // The total is given by the caller and not added up here, since several cases need one that is
    // wrong. It stays text with a decimal comma, as the other values do. The list was passed by
    // value, so adding to it leaves the caller's list alone.
    ausgaben.push_back({"6005301", summe});
    // The key joins the caller's list and does not replace it: {"6001201", "6005501"} becomes
    // three keys. Cases that change the receipts name 6005501 themselves, because this helper
    // looks after the expenses' side only.
    ohne.push_back("6005601");
    // The header letter is not named here and keeps its default, the empty text. The name is
    // stored as a bare pointer, so it must outlive the registered tests; the string literals
    // passed below do.
    return {name, jahr, ausgaben, meldungen, ohne};
}

// The report name is part of the compared text, so it must match letter for letter. One name
// covers both findings of the check, first on 6002701 and then on 6000901.
const char* const F560 = "Orlu_600560";
// From the cases below, 2010 reports under this name what 2009 reports under F560. It also appears
// beside 600572, whose two findings follow these in the expected list.
const char* const F561 = "Orlu_600561";

// Many cases sit on both sides of a bound. For 600574, 300 + 200 = 500 is above vehicle costs of
// 400 and is reported, while costs of 500 pass. For 600591 the remaining costs must be 800 - 300 =
// 500. In 2010 the total takes in 6002601 and takes off 6002701: 1200 + 300 - 200 = 1300 passes,
// but with 0 taken off the sum is 1500. That is also why the 600572 cases have a total of -300.
// Assignment 1 needs both dates of the financial year, or 600021 would be reported too.
INSTANTIATE_TEST_SUITE_P(
    Ausgaben, AusgabenUndGewinnTest,
    ::testing::Values(
        mitAusgaben("600530 flat-rate expenses without the receipts' total", 2008, {{"6001401", "0"}}, "0",
                    {L(600530, "6001401")}, {"6001201", "6005501"}),
        mitAusgaben("600545 flat-rate expenses above the receipts", 2009,
                    {{"6001401", "500"}, {"6001201", "400"}, {"6000101", "400"}}, "500",
                    {D(600545, "Orlu_600545", "6001401")}, {"6005501"}),
        // 600555: both reports at row 0.
        mitAusgaben("600555 negative depreciation", 2009, {{"6002101", "-100"}}, "-100",
                    {D(600555, "AfA_negativ", "6002101", 1, 0), D(600555, "Afa_negativ", "6000013", 1, 0)}),
        mitAusgaben("600555 assignment 1 allows negative depreciation", 2009,
                    {{"6002101", "-100"}, {"6000013", "1"}, {"6000302", "01.01."}, {"6000303", "31.12.2009"}},
                    "-100", {}),
        Fall{"600560 private use of vehicles without vehicle costs",
             2009,
             {{"6000901", "200"}, {"6001201", "200"}},
             {N(600560, F560, "6002701"), N(600560, F560, "6000901")},
             {"6005501"}},
        mitAusgaben("600560 with vehicle costs", 2009, {{"6000901", "200"}, {"6001201", "200"}, {"6002601", "300"}},
                    "0", {}, {"6005501"}),
        Fall{"600561 private use of vehicles without vehicle costs",
             2010,
             {{"6000901", "200"}, {"6001201", "200"}},
             {N(600561, F561, "6002701"), N(600561, F561, "6000901")},
             {"6005501"}},
        Fall{"600561 the interest of 6003701 no longer counts",
             2010,
             {{"6000901", "200"}, {"6001201", "200"}, {"6003701", "300"}},
             {N(600561, F561, "6002701"), N(600561, F561, "6000901")},
             {"6005501"}},
        mitAusgaben("600573 reduction above the added-back amounts", 2010,
                    {{"6003102", "500"}, {"6006202", "400"}, {"6006801", "400"}, {"6007002", "400"},
                     {"6007202", "400"}},
                    "500", {N(600573, "Orlu_600573", "6003102")}, {"6005701"}),
        Fall{"600574 journeys and private use above the vehicle costs",
             2009,
             {{"6002701", "300"}, {"6000901", "200"}, {"6002601", "400"}, {"6001201", "200"}},
             {N(600574, "Orlu_600574", "6000901"), N(600574, "Orlu_600574", "6002701")},
             {"6005501"}},
        Fall{"600574 within the vehicle costs", 2009,
             {{"6002701", "300"}, {"6000901", "200"}, {"6002601", "500"}, {"6001201", "200"}}, {}, {"6005501"}},
        mitAusgaben("600575 journeys and private use above the vehicle costs", 2010,
                    {{"6002701", "300"}, {"6000901", "200"}, {"6002601", "400"}, {"6001201", "200"}}, "100",
                    {N(600575, "Orlu_600575", "6000901"), N(600575, "Orlu_600575", "6002701")}, {"6005501"}),
        // The asset schedule's depreciation alone is no vehicle cost for 600561.
        mitAusgaben("600572 above the vehicle depreciation of the asset schedule", 2010,
                    {{"6007321", "400"}, {"6002701", "300"}, {"6000901", "200"}, {"6001201", "200"}}, "-300",
                    {N(600561, F561, "6002701"), N(600561, F561, "6000901"), N(600572, "Orlu_600572", "6000901"),
                     N(600572, "Orlu_600572", "6002701")},
                    {"6005501"}),
        mitAusgaben("600572 within the vehicle depreciation", 2010,
                    {{"6007321", "500"}, {"6002701", "300"}, {"6000901", "200"}, {"6001201", "200"}, {"6002601", "0"}},
                    "-300", {}, {"6005501"}),
        mitAusgaben("600580 remaining vehicle costs alone", 2009, {{"6002801", "100"}}, "100",
                    {L(600580, "6002801")}),
        mitAusgaben("600591 remaining vehicle costs as the difference", 2009,
                    {{"6002801", "500"}, {"6002601", "800"}, {"6002701", "300"}}, "500", {}),
        mitAusgaben("600591 remaining vehicle costs not the difference", 2009,
                    {{"6002801", "400"}, {"6002601", "800"}, {"6002701", "300"}}, "400", {L(600591, "6002801")}),
        mitAusgaben("600596 VAT paid while VAT was refunded", 2008,
                    {{"6005101", "100"}, {"6000701", "-50"}, {"6001201", "-50"}}, "100", {L(600596, "6005101")},
                    {"6005501"}),
        Fall{"600597 without the total of the expenses", 2009, {}, {K(600597, "6005301")}, {"6005301", "6005601"}},
        mitAusgaben("600601 a total without any expense, 2007", 2007, {}, "5000",
                    {D(600601, "Betriebsausg_nurSumme1", "6005301")}),
        mitAusgaben("600602 a total without any expense, 2008", 2008, {}, "5000",
                    {D(600602, "Betriebsausg_nurSumme2", "6005301")}),
        mitAusgaben("600602 the release of pooled items counts from 2008", 2008, {{"6003302", "5000"}}, "5000", {}),
        mitAusgaben("600602 the commuting minimum counts only from 2009", 2008, {{"6003702", "5000"}}, "5000",
                    {D(600602, "Betriebsausg_nurSumme2", "6005301")}),
        mitAusgaben("600603 a total without any expense, 2009", 2009, {}, "5000",
                    {D(600603, "Orlu_600603", "6005301")}),
        mitAusgaben("600604 a total without any expense, 2010", 2010, {}, "5000",
                    {D(600604, "Orlu_600604", "6005301")}),
        mitAusgaben("600611 the total is not the sum, 2007", 2007, {{"6001601", "900"}}, "1000",
                    {L(600611, "6005301")}),
        mitAusgaben("600612 the total is not the sum, 2008", 2008, {{"6001601", "999"}}, "1000",
                    {L(600612, "6005301")}),
        mitAusgaben("600613 within 0.001 of the sum", 2009, {{"6001601", "999,9995"}}, "1000", {}),
        mitAusgaben("600613 a cent below the sum", 2009, {{"6001601", "999,99"}}, "1000", {L(600613, "6005301")}),
        mitAusgaben("600614 the journeys are taken off the sum", 2010,
                    {{"6001601", "1200"}, {"6002601", "300"}, {"6002701", "200"}}, "1300", {}),
        mitAusgaben("600614 the total is not the sum", 2010,
                    {{"6001601", "1200"}, {"6002601", "300"}, {"6002701", "0"}}, "1300",
                    {N(600614, "Orlu_600614", "6005301")})),
    regelhilfen::NachName());

// The profit is checked against its lines, so a case that changes a deduction changes the profit
// with it: 100 + 100 + 100 = 300 in 6006602 goes with a profit of -300. The same fields pass in
// 2008 and give 600639 in 2009. The bound of 600632 is inclusive: 200000 passes and 200000,01 does
// not. In the chain of 2010 the later amounts follow the wrong one, so that one link breaks at a
// time: 600643 sets all three amounts to 100 and only 6006801 is reported. For 600645 the 50 in
// 6007102 is missing from 6007202.
INSTANTIATE_TEST_SUITE_P(
    Gewinn, AusgabenUndGewinnTest,
    ::testing::Values(
        Fall{"600621 a profit without its lines, 2007",
             2007,
             {{"6005701", "500"}, {"6006202", "500"}},
             {D(600621, "Betriebsausg_keine_Summe_VZ07", "6005701")},
             {"6005501", "6005601"}},
        Fall{"600622 a profit without its lines, 2008",
             2008,
             {{"6005701", "500"}},
             {D(600622, "Betriebsausg_keine_Summe_abVZ08", "6005701")},
             {"6005501", "6005601"}},
        Fall{"600622 the added-back amounts are a line from 2008", 2008, {{"6005701", "500"}, {"6006202", "500"}},
             {}, {"6005501", "6005601"}},
        Fall{"600631 the profit is not the difference, 2007", 2007, {{"6005701", "100"}}, {L(600631, "6005701")}},
        Fall{"600636 the profit is not the difference", 2009, {{"6005701", "100"}}, {L(600636, "6005701")}},
        Fall{"600636 runs on after 2009", 2010, {{"6005701", "100"}}, {L(600636, "6005701")}},
        Fall{"600638 without the profit", 2009, {}, {K(600638, "6005701")}, {"6005701"}},
        Fall{"600632 deduction amounts above 200000", 2009, {{"6004804", "200000,01"}}, {L(600632, "6004804")}},
        Fall{"600632 deduction amounts of 200000", 2009, {{"6004804", "200000"}}, {}},
        Fall{"600635 the deductions are their sum", 2008,
             {{"6006602", "300"}, {"6004802", "100"}, {"6004803", "100"}, {"6004804", "100"}, {"6005701", "-300"}},
             {}},
        Fall{"600635 the deductions are not their sum",
             2008,
             {{"6006602", "250"}, {"6004802", "100"}, {"6004803", "100"}, {"6004804", "100"}, {"6005701", "-250"}},
             {L(600635, "6006602")}},
        Fall{"600639 the commuting flat rate no longer counts",
             2009,
             {{"6006602", "300"}, {"6004802", "100"}, {"6004803", "100"}, {"6004804", "100"}, {"6005701", "-300"}},
             {L(600639, "6006602")}},
        Fall{"600640 without the corrected profit", 2010, {}, {N(600640, "Orlu_600640", "6006801")}, {"6006801"}},
        Fall{"600641 without the profit before 4a", 2010, {}, {N(600641, "Orlu_600641", "6007002")}, {"6007002"}},
        Fall{"600642 without the taxable profit", 2010, {}, {N(600642, "Orlu_600642", "6007202")}, {"6007202"}},
        Fall{"600643 the corrected profit is not its chain", 2010,
             {{"6006801", "100"}, {"6007002", "100"}, {"6007202", "100"}}, {N(600643, "Orlu_600643", "6006801")}},
        Fall{"600646 total amount without the correction",
             2010,
             {{"6006902", "50"}},
             {N(600646, "Orlu_600646", "6006902"), N(600646, "Orlu_600646", "6006903")}},
        Fall{"600647 disposals of shares without total and correction",
             2010,
             {{"6007421", "1000"}, {"6007428", "400"}},
             {K(600647, "6006902"), K(600647, "6006903")}},
        Fall{"600647 equal disposal totals pass", 2010, {{"6007421", "400"}, {"6007428", "400"}}, {}},
        Fall{"600644 the profit before 4a is not its sum", 2010, {{"6007002", "1000"}, {"6007202", "1000"}},
             {N(600644, "Orlu_600644", "6007002")}},
        Fall{"600645 the taxable profit is not its sum",
             2010,
             {{"6006902", "0"}, {"6006903", "1000"}, {"6007002", "1000"}, {"6007102", "50"}, {"6007202", "1000"}},
             {N(600645, "Orlu_600645", "6007202")}}),
    regelhilfen::NachName());

}  // namespace
