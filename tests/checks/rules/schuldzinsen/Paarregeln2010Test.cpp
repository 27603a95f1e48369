// The presence, equality and partial pairs of 2010, through the rule set.
#include <gtest/gtest.h>

#include <vector>

#include "SchuldzinsenFall.h"

namespace {

using schuldzinsentest::benannt;
using schuldzinsentest::orlu;
using schuldzinsentest::RegelFall;

// Checks pairs of fields in which one calls for the other or must equal it, on cases run through
// the whole interest-on-debts rule set. The inherited pruefeFall enters the fields, runs the rules
// for the row's year and number of forms, and compares the full list of findings and the error
// flag. Since nothing is filtered out, a row must also list, in order, what neighbouring checks
// report on the same fields.
class Paarregeln2010Test : public schuldzinsentest::SchuldzinsenTabelle {};

TEST_P(Paarregeln2010Test, ReportsAFieldWithoutItsCompanion) { pruefeFall(); }

// Stands for a clean case: with an empty list pruefeFall also expects the flag to be 0.
const std::vector<std::string> kKeine;

// A pair may have a number for each direction: 6001101 alone gives 604008, 6006302 alone gives
// 604009, and both name 6001101. Other pairs work one way only, as with 6003302 alone, which is
// clean, while 6017399 alone gives 607851. In a field the third value is the row and the fourth
// the form instance; the last value of the case is the number of forms, which must be 2 for
// instance 2 to be looked at.
INSTANTIATE_TEST_SUITE_P(
    Paare, Paarregeln2010Test,
    ::testing::Values(
        RegelFall{"release without the grand total", 2010, {{"6001101", "10"}}, {orlu(604008, "6001101")}},
        RegelFall{"grand total without the release, reported on the release", 2010, {{"6006302", "10"}},
                  {orlu(604009, "6001101")}},
        RegelFall{"release and grand total", 2010, {{"6001101", "10"}, {"6006302", "10"}}, kKeine},
        RegelFall{"release in row 2 only", 2010, {{"6001101", "10", 2}}, kKeine},
        RegelFall{"release without the grand total in 2009", 2009, {{"6001101", "10"}}, kKeine},
        RegelFall{"the second form instance reports its own number", 2010, {{"6001101", "10", 1, 2}},
                  {orlu(604008, "6001101", 2)}, 2},
        RegelFall{"deposits without the subtotal", 2010, {{"6012301", "5"}}, {orlu(606408, "6012401")}},
        RegelFall{"subtotal without its lines, and without the deducted column", 2010, {{"6012401", "5"}},
                  {orlu(607414, "6012402"), orlu(606409, "6012401")}},
        // 607414 only: the subtotal is there for 606408 and has a line for 606409
        RegelFall{"profit and subtotal", 2010, {{"6012201", "5"}, {"6012401", "5"}}, {orlu(607414, "6012402")}},
        RegelFall{"deducted column without the subtotal", 2010, {{"6012402", "5"}},
                  {orlu(607414, "6012402"), orlu(606418, "6012601")}},
        RegelFall{"remainder without its lines", 2010, {{"6013201", "-5"}}, {orlu(606449, "6013201")}},
        RegelFall{"cumulated amount without its lines and without the interest", 2010, {{"6013301", "5"}},
                  {orlu(606429, "6013301"), orlu(606438, "6013401")}},
        RegelFall{"compensating item without the formations total", 2010, {{"6005401", "5"}},
                  {orlu(600859, "6006301")}},
        RegelFall{"pool release without the schedule's grand total is no finding", 2010, {{"6003302", "5"}}, kKeine},
        RegelFall{"schedule's grand total without the pool release", 2010, {{"6017399", "5"}},
                  {orlu(607851, "6003302")}}),
    regelhilfen::NachName());

// Here the reported name does not follow from the number, so orlu would build the wrong text and
// benannt takes both separately. Keep these mismatches, since the comparison covers the name too.
// A missing 6002001 gives 606849, a present one that differs, 10 against 11, gives 606839.
INSTANTIATE_TEST_SUITE_P(
    AbweichendeNamen, Paarregeln2010Test,
    ::testing::Values(
        // 606473 reports Orlu_606472; 606468 follows
        RegelFall{"carried interest without line 71", 2010, {{"6013901", "5"}},
                  {benannt("Orlu_606472", 606473, "6007102"), orlu(606468, "6013901")}},
        // 606849 reports Orlu_606847
        RegelFall{"intangible depreciation in the schedule only", 2010, {{"6007227", "5"}},
                  {benannt("Orlu_606847", 606849, "6002001")}},
        // 606839 reports Orlu_606848
        RegelFall{"intangible depreciation differs", 2010, {{"6002001", "10"}, {"6007227", "11"}},
                  {benannt("Orlu_606848", 606839, "6002001")}}),
    regelhilfen::NachName());

// The amounts are compared as numbers: 1000 equals 1000,00, but 1000,001 is already a difference.
// A present 6002101 that differs gives 607850, a missing one 607849. 6007341 is filled in the last
// row to keep 606958 quiet.
INSTANTIATE_TEST_SUITE_P(
    Gleichheit, Paarregeln2010Test,
    ::testing::Values(
        // 6007039 keeps 606952 quiet
        RegelFall{"immovable depreciation differs without tolerance", 2010,
                  {{"6001901", "1000"}, {"6007071", "1000,001"}, {"6007039", "1000"}}, {orlu(606846, "6001901")}},
        RegelFall{"immovable depreciation equal in other decimals", 2010,
                  {{"6001901", "1000"}, {"6007071", "1000,00"}, {"6007039", "1000"}}, kKeine},
        RegelFall{"immovable depreciation with an empty value counts 0", 2010,
                  {{"6001901", ""}, {"6007071", "0"}, {"6007039", "0"}}, kKeine},
        RegelFall{"movable depreciation differs, then the schedule lines are missing", 2010,
                  {{"6002101", "10"}, {"6007372", "11"}},
                  {orlu(607850, "6002101"), orlu(606958, "6007372")}},
        RegelFall{"movable depreciation in the schedule only", 2010, {{"6007372", "11"}, {"6007341", "11"}},
                  {orlu(607849, "6002101")}}),
    regelhilfen::NachName());

}  // namespace
