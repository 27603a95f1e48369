/*
 * Tests the sums over form fields: several keys within one row, one key over a range of rows, each
 * as double and as 64-bit integer, and the choice of the highest amount. The fixture fills the
 * current case with amounts as texts with a decimal comma, and the helpers read them by key, row
 * and form instance. Fields that are absent, empty or not numeric add zero instead of failing, but
 * a key list that is too short for the highest amount throws.
 */
#include "checks/Summen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "RegelhilfenFall.h"

namespace {

using namespace checkORLU;
using regelhilfen::Feld;

class SummenTest : public regelhilfen::RegelhilfenFall {
protected:
    // Row and instance default to 1. The 100 in row 2 of instance 2 checks that sums for instance
    // 1 leave other instances out.
    void SetUp() override {
        // Row 1: 10,5, the empty text, no number; rows 2 and 4 of 600000A; C absent.
        setze({{"600000A", "10,5"},
               {"600000B", ""},
               {"600000D", "abc"},
               {"600000E", "2,25"},
               {"600000A", "4,5", 2},
               {"600000A", "-1,9", 4},
               {"600000A", "100", 2, 2}});
    }
};

TEST_F(SummenTest, SummeZeileCountsAbsentEmptyAndNonNumericFieldsZero) {
    const SchluesselListe liste{"600000A", "600000B", "600000C", "600000D", "600000E"};
    // 10.5 + 0 + 0 + 0 + 2.25 = 12.75; the next line gets the same result with the arguments in
    // another order.
    EXPECT_DOUBLE_EQ(summeZeile(liste, "01", block, "2008", "00001"), 12.75);
    EXPECT_DOUBLE_EQ(summeZeile(liste, block, "2008", "01", "00001"), 12.75);
    EXPECT_DOUBLE_EQ(summeZeile(SchluesselListe{}, "01", block, "2008", "00001"), 0.0);
    EXPECT_DOUBLE_EQ(summeZeile(liste, "02", block, "2008", "00002"), 100.0);
}

TEST_F(SummenTest, SummeZeilenOverTheRowRange) {
    struct Fall {
        const char* name;
        int32_t erste;
        int32_t letzte;
        double summe;
        int64_t summe64;
    };
    // Rows 1 to 4 give 10.5 + 4.5 - 1.9 = 13.1, with nothing from the absent row 3. The integer
    // sum is 10 + 4 - 1 = 13: fractions are cut towards zero, as rounding down would turn -1.9
    // into -2 and give 12.
    const std::vector<Fall> faelle = {
        {"rows 1 to 4 with a gap", 1, 4, 13.1, 13},
        {"one row", 2, 2, 4.5, 4},
        {"first row after the last", 2, 1, 0.0, 0},
        {"no present row", 5, 99, 0.0, 0},
    };
    for (const Fall& f : faelle) {
        EXPECT_DOUBLE_EQ(summeZeilen(block, "600000A", "2008", f.erste, f.letzte, "00001"), f.summe) << f.name;
        EXPECT_EQ(summeZeilen64(block, "600000A", "2008", f.erste, f.letzte, "00001"), f.summe64) << f.name;
    }
}

TEST_F(SummenTest, SummeZeile64AddsTheIntegerParts) {
    // 10 from 10,5 and 2 from 2,25; the other three add zero.
    EXPECT_EQ(summeZeile64({"600000A", "600000B", "600000C", "600000D", "600000E"}, block, "2008", "01", "00001"), 12);
}

TEST_F(SummenTest, SixtyFourBitSumsStopAtTheEndOfTheRange) {
    setze("600000F", "9223372036854775807");
    setze("600000G", "9223372036854775807");
    // Each value is already the largest 64-bit number, so the sum stays there instead of wrapping
    // round to a negative one.
    EXPECT_EQ(summeZeile64({"600000F", "600000G"}, block, "2008", "01", "00001"),
              std::numeric_limits<int64_t>::max());
}

struct BetragsFall {
    const char* name;
    // An empty text leaves the field unset.
    std::vector<std::string> werte;  // of k1 to k4
    double erwartet;
};

class HoechsterBetragTest : public regelhilfen::RegelhilfenFall, public ::testing::WithParamInterface<BetragsFall> {};

// The result is the largest of k1, k2 + k4 and k3 + k4. With 50, 40, 45 and 15 these are 50, 55
// and 60, so 60 is expected. With only k2 = 10 and k4 = -20 they are 0, -10 and -20, so 0 wins.
TEST_P(HoechsterBetragTest, TakesTheLargestOfTheFirstAndTheTwoSumsWithTheFourth) {
    const SchluesselListe liste{"600000A", "600000B", "600000C", "600000D", "600000E"};
    for (std::size_t i = 0; i < GetParam().werte.size(); ++i) {
        if (!GetParam().werte[i].empty()) setze(liste[i], GetParam().werte[i]);
    }
    // Were it read, 1000 would win in each case.
    setze("600000E", "1000");  // a fifth key is not read
    EXPECT_DOUBLE_EQ(hoechsterBetrag(liste, "01", block, "2008", "00001"), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(Summen, HoechsterBetragTest,
                         ::testing::Values(BetragsFall{"first is largest", {"50", "10", "20", "5"}, 50.0},
                                           BetragsFall{"second plus fourth", {"50", "40", "20", "15"}, 55.0},
                                           BetragsFall{"third plus fourth", {"50", "40", "45", "15"}, 60.0},
                                           BetragsFall{"all absent", {"", "", "", ""}, 0.0},
                                           BetragsFall{"negative fourth", {"", "10", "", "-20"}, 0.0}),
                         regelhilfen::NachName());

TEST_F(SummenTest, HoechsterBetragRefusesFewerThanFourKeys) {
    // Both sums need the fourth key, so three keys are refused.
    EXPECT_THROW(hoechsterBetrag({"600000A", "600000B", "600000C"}, "01", block, "2008", "00001"),
                 std::invalid_argument);
}

}  // namespace
