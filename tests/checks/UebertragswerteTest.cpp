/*
 * Checks two groups of helpers on an in-memory case: those that return a computed amount, and
 * those that write one into the case. The first group runs as a table in which each row holds a
 * deferred call. The fixture sets the common source fields plus the row's extra ones, then the
 * call runs on the case's block, and the result is compared while nothing may have been written.
 * The second group sets its fields in the test body, calls one of two overloads and looks at what
 * was recorded as written.
 */
#include "checks/Uebertragswerte.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "RegelhilfenFall.h"

namespace {

using namespace checkORLU;
using regelhilfen::Feld;

// Targets Z1, Z2; sources in row 2: Q1 = 100, Q2 = 30, Q3 = 20, F = 0,5 and
// G = 3, with integer parts for the 64-bit forms (Q4 = 7,9).
const std::vector<Feld> kQuellen = {{"60000Q1", "100", 2}, {"60000Q2", "30", 2}, {"60000Q3", "20", 2},
                                    {"60000Q4", "7,9", 2}, {"600000F", "0,5", 2}, {"600000G", "3", 2},
                                    {"600000G", "4", 3}};
const SchluesselListe kZiele{"60000Z1", "60000Z2"};
const SchluesselListe kQ{"60000Q1", "60000Q2", "60000Q3"};

struct UebertragFall {
    const char* name;
    std::vector<Feld> zusatz;
    // The call is stored rather than made, because the table is built apart from any fixture while
    // the block belongs to the fixture of the running test.
    std::function<double(BlockZeiger)> wert;
    // 0.0 is also what a closed guard gives, so the cases with an open guard and sources present
    // expect an amount other than 0.
    double erwartet;
};

class UebertragswerteTest : public regelhilfen::RegelhilfenFall, public ::testing::WithParamInterface<UebertragFall> {
protected:
    void SetUp() override {
        setze(kQuellen);
        // Adds to the common sources and does not replace them: the case with Z2 in row 1 and a
        // guard on row 2 still expects 100 + 30 + 20 = 150.
        setze(GetParam().zusatz);
    }
};

TEST_P(UebertragswerteTest, GivesTheValueOnlyWhenTheGuardHolds) {
    // Compares within a few units in the last place, which leaves room for factors such as 0.1
    // that have no exact binary form.
    EXPECT_DOUBLE_EQ(GetParam().wert(block), GetParam().erwartet);
    // These helpers hand the amount back to the caller; a helper that also stored it in the case
    // would fail here.
    EXPECT_TRUE(fall.geschriebeneWerte().empty());
}

// The lambda captures nothing, so an expression can use only constants, literals and its own
// parameter, which must keep the name block. The cast lets the 64-bit forms share one table with
// the double forms.
#define FALL(name, zusatz, ausdruck, erwartet) \
    UebertragFall { name, zusatz, [](BlockZeiger block) { return static_cast<double>(ausdruck); }, erwartet }
#define KEINE std::vector<Feld>{}
// Only the second target is present, so a guard that looked at the first key alone would miss it.
// Being a macro name, it also passes through FALL as one argument; the commas inside the bare
// braces would split it into several.
#define ZIEL_DA std::vector<Feld>{{"60000Z2", "1", 1}}

// Weights {0.5, 2} give 100 * 0.5 + 30 * 2 + 20 = 130, the third source having no weight of its
// own. The 64-bit forms cut 7,9 to 7 before weighting: 7 * 3 - 30 + 20 = 11. With factors read
// from row 3, G is 4 and not 3, so 30 * 4 + 7 = 127. The last three cases turn the guard round:
// the targets must all be present.
INSTANTIATE_TEST_SUITE_P(
    Uebertragswerte, UebertragswerteTest,
    ::testing::Values(
        FALL("sum", KEINE, uebertragSumme(kZiele, "01", kQ, "02", block, "2008", "00001"), 150.0),
        FALL("sum with one target present", ZIEL_DA, uebertragSumme(kZiele, "01", kQ, "02", block, "2008", "00001"),
             0.0),
        FALL("sum with no source present", KEINE, uebertragSumme(kZiele, "01", kQ, "03", block, "2008", "00001"),
             0.0),
        FALL("sum with the target present in another row only", ZIEL_DA,
             uebertragSumme(kZiele, "02", kQ, "02", block, "2008", "00001"), 150.0),
        FALL("difference", KEINE, uebertragDifferenz(kZiele, "01", kQ, "02", block, "2008", "00001"), 50.0),
        FALL("difference of one source", KEINE,
             uebertragDifferenz(kZiele, "01", {"60000Q2"}, "02", block, "2008", "00001"), 30.0),
        FALL("difference with an absent first source", KEINE,
             uebertragDifferenz(kZiele, "01", {"60000QX", "60000Q2"}, "02", block, "2008", "00001"), -30.0),
        FALL("difference with one target present", ZIEL_DA,
             uebertragDifferenz(kZiele, "01", kQ, "02", block, "2008", "00001"), 0.0),
        FALL("sum times a field", KEINE,
             uebertragSummeMalWert(kZiele, "01", kQ, "02", "600000F", block, "2008", "00001"), 75.0),
        FALL("sum times an absent field", KEINE,
             uebertragSummeMalWert(kZiele, "01", kQ, "02", "600000X", block, "2008", "00001"), 0.0),
        FALL("sum times a number", KEINE, uebertragSummeMalZahl(kZiele, "01", kQ, "02", 0.1, block, "2008", "00001"),
             15.0),
        FALL("weights beyond the last count once", KEINE,
             uebertragSummeGewichtet(kZiele, "01", kQ, "02", {0.5, 2}, block, "2008", "00001"), 130.0),
        FALL("weighted with one target present", ZIEL_DA,
             uebertragSummeGewichtet(kZiele, "01", kQ, "02", {0.5, 2}, block, "2008", "00001"), 0.0),
        FALL("scalar product, one factor short", KEINE,
             uebertragSkalarprodukt("", kZiele, kQ, {"600000F", "600000G"}, "02", block, "2008", "00001"), 160.0),
        FALL("sum 64 of integer parts", KEINE,
             uebertragSumme64(kZiele, "01", {"60000Q1", "60000Q4"}, "02", block, "2008", "00001"), 107.0),
        FALL("difference 64", KEINE,
             uebertragDifferenz64(kZiele, "01", {"60000Q1", "60000Q4", "60000Q3"}, "02", block, "2008", "00001"),
             73.0),
        FALL("difference 64 with one target present", ZIEL_DA,
             uebertragDifferenz64(kZiele, "01", kQ, "02", block, "2008", "00001"), 0.0),
        FALL("weighted 64", KEINE,
             uebertragSummeGewichtet64(kZiele, "01", {"60000Q4", "60000Q2", "60000Q3"}, "02", {3, -1}, block, "2008",
                                       "00001"),
             11.0),
        FALL("scalar product 64 with factors in their own row", KEINE,
             uebertragSkalarprodukt64(kZiele, "01", {"60000Q2", "60000Q4"}, "02", {"600000G"}, "03", block, "2008",
                                      "00001"),
             127.0),
        FALL("sum when present needs every target", KEINE,
             summeWennVorhanden(kZiele, "01", kQ, "02", block, "2008", "00001"), 0.0),
        FALL("sum when present", ZIEL_DA, summeWennVorhanden({"60000Z2"}, "01", kQ, "02", block, "2008", "00001"),
             150.0),
        FALL("sum when present with no source", ZIEL_DA,
             summeWennVorhanden({"60000Z2"}, "01", kQ, "04", block, "2008", "00001"), 0.0)),
    regelhilfen::NachName());

struct ProduktFall {
    const char* name;
    std::vector<Feld> felder;  // row 1
    // Selects the overload that takes a fourth key to subtract; it is called with the factor 2.0,
    // the other with 1.0.
    bool mitK4;
    // No value means that nothing may be written, which is not the same as writing 0,00.
    std::optional<std::string> geschrieben;
};

class FuegeProduktEinTest : public regelhilfen::RegelhilfenFall, public ::testing::WithParamInterface<ProduktFall> {};

TEST_P(FuegeProduktEinTest, WritesAPositiveProductIntoAnAbsentTarget) {
    setze(GetParam().felder);
    if (GetParam().mitK4) {
        fuegeProduktEin("600000Z", "600000A", "600000B", "600000C", "600000D", 2.0, "01", block, "2008", "00001");
    } else {
        fuegeProduktEin("600000Z", "600000A", "600000B", "600000C", 1.0, "01", block, "2008", "00001");
    }
    const auto& werte = fall.geschriebeneWerte();
    // Stops the test when more than one value was written; an empty list is allowed and is handled
    // before werte[0] is read.
    ASSERT_LE(werte.size(), 1u);
    const std::optional<std::string> geschrieben =
        werte.empty() ? std::nullopt : std::optional<std::string>(werte[0].wert);
    EXPECT_EQ(geschrieben, GetParam().geschrieben);
    // Runs at most once, and not at all when nothing was written, so it needs no check for an
    // empty list.
    for (const auto& wert : werte) EXPECT_EQ(wert.feldkennung, "600000Z");
}

// The plain form gives (100 - 20) * 0,5 * 1.0 = 40,00, the other (100 - 20 - 30) * 0,5 * 2.0 =
// 50,00. With the first key absent the arithmetic would still give 0 + 100 = 100, so the missing
// write shows that this key must be present. An absent second key just counts 0: 10 * 0,3333 =
// 3,333 is written as 3,33.
INSTANTIATE_TEST_SUITE_P(
    Uebertragswerte, FuegeProduktEinTest,
    ::testing::Values(
        ProduktFall{"difference times rate", {{"600000A", "100"}, {"600000B", "20"}, {"600000C", "0,5"}}, false,
                    "40,00"},
        ProduktFall{"negative product", {{"600000A", "100"}, {"600000B", "120"}, {"600000C", "0,5"}}, false,
                    std::nullopt},
        ProduktFall{"zero product", {{"600000A", "100"}, {"600000B", "100"}, {"600000C", "0,5"}}, false,
                    std::nullopt},
        ProduktFall{"target already present",
                    {{"600000A", "100"}, {"600000C", "0,5"}, {"600000Z", "1"}},
                    false,
                    std::nullopt},
        ProduktFall{"first key absent", {{"600000B", "-100"}, {"600000C", "1"}}, false, std::nullopt},
        ProduktFall{"absent rate is zero", {{"600000A", "100"}}, false, std::nullopt},
        ProduktFall{"second form takes the fourth key off",
                    {{"600000A", "100"}, {"600000B", "20"}, {"600000C", "0,5"}, {"600000D", "30"}},
                    true,
                    "50,00"},
        ProduktFall{"two decimals rounded", {{"600000A", "10"}, {"600000C", "0,3333"}}, false, "3,33"}),
    regelhilfen::NachName());

}  // namespace
