// The column totals of the asset schedule of 2010, through the rule set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SchuldzinsenFall.h"

namespace {

using regelhilfen::Feld;
using schuldzinsentest::orlu;
using schuldzinsentest::RegelFall;

// One pair of the schedule: an entry in detailfeld with nothing in summenfeld makes the rule
// report fehlerNummer on summenfeld. The first pair, for example, gives 607700 on 6007013 when
// only 6007012 is filled.
struct Spalte {
    uint32_t fehlerNummer;
    const char* detailfeld;
    const char* summenfeld;
};

// Every rule in the order in which it runs.
const Spalte kSpalten[] = {
    {607700, "6007012", "6007013"}, {606700, "6007014", "6007015"}, {606707, "6007016", "6007017"},
    {606708, "6007020", "6007021"}, {606709, "6007022", "6007023"}, {606710, "6007032", "6007033"},
    {606717, "6007034", "6007035"}, {606718, "6007036", "6007037"}, {606719, "6007038", "6007039"},
    {606720, "6007040", "6007041"}, {606727, "6007042", "6007043"}, {606728, "6007052", "6007053"},
    {606729, "6007054", "6007055"}, {606730, "6007056", "6007057"}, {606737, "6007058", "6007059"},
    {606738, "6007060", "6007061"}, {606739, "6007062", "6007063"}, {606740, "6007112", "6007113"},
    {606747, "6007114", "6007115"}, {606748, "6007116", "6007117"}, {606749, "6007120", "6007121"},
    {606750, "6007122", "6007123"}, {606757, "6007132", "6007133"}, {606758, "6007134", "6007135"},
    {606759, "6007136", "6007137"}, {606760, "6007138", "6007139"}, {606767, "6007140", "6007141"},
    {606768, "6007142", "6007143"}, {606871, "6007312", "6007313"}, {606872, "6007314", "6007315"},
    {606873, "6007316", "6007317"}, {606874, "6007318", "6007319"}, {606875, "6007320", "6007321"},
    {606876, "6007322", "6007323"}, {606877, "6007324", "6007325"}, {606878, "6007332", "6007333"},
    {606879, "6007334", "6007335"}, {606880, "6007336", "6007337"}, {606881, "6007338", "6007339"},
    {606882, "6007340", "6007341"}, {606883, "6007342", "6007343"}, {606884, "6007344", "6007345"},
    {606885, "6007352", "6007353"}, {606886, "6007354", "6007355"}, {606887, "6007356", "6007357"},
    {606888, "6007358", "6007359"}, {606889, "6007360", "6007361"}, {606890, "6007362", "6007363"},
    {606891, "6007364", "6007365"}, {606901, "6007384", "6007393"}, {606902, "6007385", "6007394"},
    {606903, "6007386", "6007395"}, {606911, "6007412", "6007413"}, {606912, "6007414", "6007415"},
    {606913, "6007416", "6007417"}, {606914, "6007420", "6007421"}, {606915, "6007422", "6007423"},
    {606921, "6007427", "6007428"}, {606931, "6007432", "6007433"}, {606932, "6007434", "6007435"},
    {606933, "6007436", "6007437"}, {606934, "6007440", "6007441"}, {606935, "6007442", "6007443"},
    {606941, "6007512", "6007513"}, {606942, "6007514", "6007515"}, {606943, "6007516", "6007517"},
    {606944, "6007518", "6007519"},
};

// Adds nothing to its base; a test suite takes a single fixture class, so the plain test here and
// the table of cases below each need their own.
class Spaltensummen2010Test : public schuldzinsentest::SchuldzinsenFall {};

// Fills the detail field of every pair in one run and leaves all totals empty. The whole list of
// findings is compared, so the order of kSpalten is part of the expectation, and a finding from
// another rule would fail the test too.
TEST_F(Spaltensummen2010Test, EveryColumnWithADetailEntryNeedsItsTotalInRowOne) {
    std::vector<std::string> erwartet;
    for (const Spalte& spalte : kSpalten) {
        // Row 2 shows that a detail below row 1 is enough to ask for the total in row 1.
        setze(spalte.detailfeld, "1", 2);
        erwartet.push_back(orlu(spalte.fehlerNummer, spalte.summenfeld));
    }
    pruefe(2010);
    EXPECT_EQ(meldungen(), erwartet);
    // The expected list is built from the table itself, so a pair deleted there would vanish from
    // input and expectation alike; the fixed count catches that.
    EXPECT_EQ(erwartet.size(), 67u);
}

class Spaltensummen2010Tabelle : public schuldzinsentest::SchuldzinsenTabelle {};

TEST_P(Spaltensummen2010Tabelle, ReportsAMissingTotal) { pruefeFall(); }

const std::vector<std::string> kKeine;

// The cases mark the limits of the rule. A detail counts in row 99 but not in row 100, and a total
// counts in row 1 but not in row 2. Amounts are not compared: a detail of 5 beside a total of 7
// passes. 6007018 and 6007245 have no pair in kSpalten and stay silent. In the last case only
// 606889 comes from the table; 607849 before it and 606958 after it fix its place among the
// neighbouring rules.
INSTANTIATE_TEST_SUITE_P(
    Spaltensummen, Spaltensummen2010Tabelle,
    ::testing::Values(
        RegelFall{"a detail in row 57 only", 2010, {{"6007012", "1", 57}}, {orlu(607700, "6007013")}},
        RegelFall{"a detail in row 99", 2010, {{"6007012", "1", 99}}, {orlu(607700, "6007013")}},
        RegelFall{"a detail in row 100 is not asked", 2010, {{"6007012", "1", 100}}, kKeine},
        RegelFall{"a detail and its total", 2010, {{"6007012", "5", 3}, {"6007013", "7"}}, kKeine},
        RegelFall{"a total without details", 2010, {{"6007013", "7"}}, kKeine},
        RegelFall{"a total in row 2 does not count", 2010, {{"6007012", "5"}, {"6007013", "5", 2}},
                  {orlu(607700, "6007013")}},
        RegelFall{"the land column without a total", 2010, {{"6007018", "5"}}, kKeine},
        RegelFall{"the intangible assets of 2010 have no such rule", 2010, {{"6007245", "5"}}, kKeine},
        RegelFall{"a detail without its total in 2009", 2009, {{"6007012", "1"}}, kKeine},
        RegelFall{"between the two groups of pairs", 2010, {{"6007372", "5"}, {"6007360", "5", 4}},
                  {orlu(607849, "6002101"), orlu(606889, "6007361"), orlu(606958, "6007372")}}),
    regelhilfen::NachName());

}  // namespace
