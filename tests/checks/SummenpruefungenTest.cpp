/*
 * Exercises the checks that hold a target field against a sum, or a difference of two sums, within
 * the tolerance of the year. Most cases are table rows: fields to store, a check wrapped in a
 * common signature, and the findings expected. The fixture makes its in-memory case and recording
 * sink current, so these checks need neither as an argument. Further fixtures cover the error
 * flag, the check for items given without their sum, and the exact row total; the latter two take
 * the case directly.
 */
#include "checks/Summenpruefungen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "RegelhilfenFall.h"
#include "checks/Toleranz.h"

namespace {

using namespace checkORLU;
using regelhilfen::feldMeldung;
using regelhilfen::Feld;
using regelhilfen::listenMeldung;

// Target T, sources S1 and S2; for the differences target D, lists A and B.
const std::string T = "6012401", S1 = "6012201", S2 = "6012301";
const std::string D = "6012601", A = "6012501", B = "6012402";
// ALT is the number reported for 2005 and 2006, NEU the one from 2007 on, so a finding also shows
// which band of years was applied.
constexpr uint32_t ALT = 606410, NEU = 607410;

using Pruefung = std::function<void(BlockZeiger, const std::string& jahr, int32_t& flag)>;

struct SummenFall {
    const char* name;
    const char* jahr;
    // Row and form instance default to 1: {S2, "20", 2} is row 2 of instance 1, and {T, "5", 1, 3}
    // is row 1 of instance 3.
    std::vector<Feld> felder;
    Pruefung pruefung;
    std::vector<std::string> meldungen;  // the flag is 1 exactly when there are any
};

// RegelhilfenFall already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class SummenpruefungenTest : public regelhilfen::RegelhilfenFall, public ::testing::WithParamInterface<SummenFall> {};

TEST_P(SummenpruefungenTest, ComparesTheTargetWithTheSumAndReportsItself) {
    // The fields must be stored before the check runs, since it reads them from the current case.
    setze(GetParam().felder);
    int32_t fehlerFlag = 0;
    GetParam().pruefung(block, GetParam().jahr, fehlerFlag);
    // The whole list is compared, so a surplus finding, a wrong key, row or instance, or the other
    // report shape fails the case as well.
    EXPECT_EQ(meldungen(), GetParam().meldungen);
    EXPECT_EQ(fehlerFlag, GetParam().meldungen.empty() ? 0 : 1);
}

// pruefeSumme over S1 and S2 into T, row 01 only.
const Pruefung kSumme = [](BlockZeiger block, const std::string& jahr, int32_t& flag) {
    pruefeSumme(SchluesselListe{S1, S2}, T, block, jahr, "00001", flag, ALT, NEU, Quellzeilen::ersteZeile);
};
// Source rows 1 to 99 are added up, while the target is still read and reported at row 1.
const Pruefung kSummeAlleZeilen = [](BlockZeiger block, const std::string& jahr, int32_t& flag) {
    pruefeSumme(SchluesselListe{S1, S2}, T, block, jahr, "00001", flag, ALT, NEU, Quellzeilen::alleZeilen);
};
// The year-free form: the caller's comparison in any year.
const Pruefung kSummeMitVergleich = [](BlockZeiger block, const std::string& jahr, int32_t& flag) {
    // The wide tolerance is paired with NEU, a combination the year rule does not produce, so the
    // result shows that the argument decides and not the year.
    pruefeSumme(SchluesselListe{S1, S2}, T, block, jahr, "00001", flag, Summenvergleich{annaeherndAlt, NEU},
                Quellzeilen::ersteZeile);
};
// With a single error number there is none for 2005 and 2006, and those years are then not
// compared at all.
const Pruefung kSummeOhneAlt = [](BlockZeiger block, const std::string& jahr, int32_t& flag) {
    pruefeSumme(SchluesselListe{S1, S2}, T, block, jahr, "00001", flag, NEU, Quellzeilen::ersteZeile);
};
// The field form reports through addFeldFehler and counts an absent target as 0 once a source is
// present, where the list form stays silent without a target.
const Pruefung kSummeFeld = [](BlockZeiger block, const std::string& jahr, int32_t& flag) {
    pruefeSummeFeld(SchluesselListe{S1, S2}, T, block, jahr, "00001", flag, ALT, NEU, Quellzeilen::ersteZeile);
};
// Compares D with A minus B. The list form needs D and at least one of the two lists to be
// present; a missing list counts as 0.
const Pruefung kDifferenz = [](BlockZeiger block, const std::string& jahr, int32_t& flag) {
    pruefeSummenDifferenz(SchluesselListe{A}, SchluesselListe{B}, D, block, jahr, "00001", flag, ALT, NEU, Quellzeilen::ersteZeile);
};
// The field form also compares when D or both lists are absent, each missing side counting as 0.
const Pruefung kDifferenzFeld = [](BlockZeiger block, const std::string& jahr, int32_t& flag) {
    pruefeSummenDifferenzFeld(SchluesselListe{A}, SchluesselListe{B}, D, block, jahr, "00001", flag, ALT, NEU,
                              Quellzeilen::ersteZeile);
};
const Pruefung kDifferenzFeldOhneAlt = [](BlockZeiger block, const std::string& jahr, int32_t& flag) {
    pruefeSummenDifferenzFeld(SchluesselListe{A}, SchluesselListe{B}, D, block, jahr, "00001", flag, NEU, Quellzeilen::ersteZeile);
};

const std::vector<std::string> kKeine;
// The list shape of the report at form instance 1, row 1, which is where the cases with defaulted
// positions expect it.
const std::vector<std::string> kListeNeu{listenMeldung(NEU, {T}, 1, 1)};
const std::vector<std::string> kListeAlt{listenMeldung(ALT, {T}, 1, 1)};

// The amounts sit close to the bounds, which lie outside. In 2008, 60 + 39,9995 is 0,0005 short of
// 100 and passes, while 10,001 against 10 is exactly 0,001 off and is reported. In 2006, 60 +
// 37,995 misses 100 by 2,005 and passes, but 60 + 37,99 misses it by 2,01 and is reported. With
// all rows, 10 + 20 + 30 matches 60 across rows 1, 2 and 99, and a value in row 100 is left out. A
// target of "abc" is present but counts 0, so it differs from 5.
INSTANTIATE_TEST_SUITE_P(
    PruefeSumme, SummenpruefungenTest,
    ::testing::Values(
        SummenFall{"sum matches", "2008", {{T, "100"}, {S1, "60"}, {S2, "40"}}, kSumme, kKeine},
        SummenFall{"sum differs by one", "2008", {{T, "100"}, {S1, "60"}, {S2, "39"}}, kSumme, kListeNeu},
        SummenFall{"just within 0.001", "2008", {{T, "100"}, {S1, "60"}, {S2, "39,9995"}}, kSumme, kKeine},
        SummenFall{"0.001 off is outside", "2008", {{T, "10,001"}, {S1, "10"}}, kSumme, kListeNeu},
        SummenFall{"from 2007 the tolerance is 0.001", "2007", {{T, "100"}, {S1, "60"}, {S2, "39,99"}}, kSumme,
                   kListeNeu},
        SummenFall{"2006 accepts just under 2.01", "2006", {{T, "100"}, {S1, "60"}, {S2, "37,995"}}, kSumme, kKeine},
        SummenFall{"2006 reports 2.01 off with its own number", "2006", {{T, "100"}, {S1, "60"}, {S2, "37,99"}},
                   kSumme, kListeAlt},
        SummenFall{"2005 reports with its own number", "2005", {{T, "100"}, {S1, "60"}, {S2, "30"}}, kSumme,
                   kListeAlt},
        SummenFall{"2006 without its own number compares nothing", "2006", {{T, "100"}, {S1, "1"}}, kSummeOhneAlt,
                   kKeine},
        SummenFall{"without the 2005 number from 2007 as usual", "2009", {{T, "100"}, {S1, "1"}}, kSummeOhneAlt,
                   kListeNeu},
        SummenFall{"2004 never reports", "2004", {{T, "100"}, {S1, "1"}}, kSumme, kKeine},
        SummenFall{"the caller's comparison applies in 2004 too", "2004", {{T, "100"}, {S1, "1"}},
                   kSummeMitVergleich, kListeNeu},
        SummenFall{"the caller's tolerance, not the year's", "2009", {{T, "100"}, {S1, "60"}, {S2, "39"}},
                   kSummeMitVergleich, kKeine},
        SummenFall{"absent target reports nothing", "2008", {{S1, "60"}, {S2, "40"}}, kSumme, kKeine},
        SummenFall{"no source present reports nothing", "2008", {{T, "100"}}, kSumme, kKeine},
        SummenFall{"target that is no number counts 0", "2008", {{T, "abc"}, {S1, "5"}}, kSumme, kListeNeu},
        SummenFall{"row 01 only ignores further rows", "2008", {{T, "10"}, {S1, "10"}, {S2, "5", 2}}, kSumme,
                   kKeine},
        SummenFall{"all rows sums rows 01 to 99", "2008", {{T, "60"}, {S1, "10"}, {S2, "20", 2}, {S1, "30", 99}},
                   kSummeAlleZeilen, kKeine},
        SummenFall{"all rows reports a mismatch on the target at row 01", "2008",
                   {{T, "50"}, {S1, "10"}, {S2, "20", 2}, {S1, "30", 99}}, kSummeAlleZeilen, kListeNeu},
        SummenFall{"all rows does not reach row 100", "2008", {{T, "10"}, {S1, "10"}, {S1, "30", 100}},
                   kSummeAlleZeilen, kKeine},
        SummenFall{"single source form", "2008", {{T, "5"}, {S1, "6"}},
                   [](BlockZeiger block, const std::string& jahr, int32_t& flag) {
                       // The overload taking one key acts like a list of one: 6 against 5 gives
                       // the same finding.
                       pruefeSumme(S1, T, block, jahr, "00001", flag, ALT, NEU, Quellzeilen::ersteZeile);
                   },
                   kListeNeu},
        SummenFall{"single source form without the 2005 number", "2005", {{T, "5"}, {S1, "6"}},
                   [](BlockZeiger block, const std::string& jahr, int32_t& flag) {
                       // The same mismatch of 5 and 6 in 2005 stays silent, because this overload
                       // has no number for that year.
                       pruefeSumme(S1, T, block, jahr, "00001", flag, NEU, Quellzeilen::ersteZeile);
                   },
                   kKeine},
        SummenFall{"at the form instance given", "2008", {{T, "5", 1, 3}, {S1, "6", 1, 3}},
                   [](BlockZeiger block, const std::string& jahr, int32_t& flag) {
                       // Both fields exist only at instance 3, so "00003" has to steer the reading
                       // as well as the instance named in the finding.
                       pruefeSumme(SchluesselListe{S1}, T, block, jahr, "00003", flag, ALT, NEU, Quellzeilen::ersteZeile);
                   },
                   {listenMeldung(NEU, {T}, 3, 1)}}),
    regelhilfen::NachName());

// An absent target is reported here: 5 + 7 = 12 is held against 0. A target of 3 without sources
// is likewise held against 0. Only when neither target nor source is present does the check have
// nothing to compare.
INSTANTIATE_TEST_SUITE_P(
    PruefeSummeFeld, SummenpruefungenTest,
    ::testing::Values(
        SummenFall{"absent target compares 0 with the sources", "2008", {{S1, "5"}, {S2, "7"}}, kSummeFeld,
                   {feldMeldung(NEU, T, 1, 1)}},
        SummenFall{"matching sum", "2008", {{T, "12"}, {S1, "5"}, {S2, "7"}}, kSummeFeld, kKeine},
        SummenFall{"target alone compares with 0", "2008", {{T, "3"}}, kSummeFeld, {feldMeldung(NEU, T, 1, 1)}},
        SummenFall{"nothing present checks nothing", "2008", {}, kSummeFeld, kKeine},
        SummenFall{"2006 with its own number", "2006", {{T, "10"}, {S1, "5"}}, kSummeFeld,
                   {feldMeldung(ALT, T, 1, 1)}}),
    regelhilfen::NachName());

// 100 - 70 matches 30. With only B present the difference is 0 - 70 = -70, which does not match 30
// and is reported rather than skipped. In the field form, 15 - 5 matches 10, an absent D counts as
// 0 against 5, and D alone is compared with 0; with nothing present 0 equals 0 and no finding
// arises.
INSTANTIATE_TEST_SUITE_P(
    PruefeSummenDifferenz, SummenpruefungenTest,
    ::testing::Values(
        SummenFall{"difference matches", "2008", {{D, "30"}, {A, "100"}, {B, "70"}}, kDifferenz, kKeine},
        SummenFall{"difference differs", "2008", {{D, "40"}, {A, "100"}, {B, "70"}}, kDifferenz,
                   {listenMeldung(NEU, {D}, 1, 1)}},
        SummenFall{"only list B present subtracts from 0", "2008", {{D, "30"}, {B, "70"}}, kDifferenz,
                   {listenMeldung(NEU, {D}, 1, 1)}},
        SummenFall{"absent target checks nothing", "2008", {{A, "100"}, {B, "70"}}, kDifferenz, kKeine},
        SummenFall{"no list present checks nothing", "2008", {{D, "30"}}, kDifferenz, kKeine},
        SummenFall{"field form with nothing present compares 0 with 0", "2008", {}, kDifferenzFeld, kKeine},
        SummenFall{"field form with absent target compares 0", "2008", {{A, "5"}}, kDifferenzFeld,
                   {feldMeldung(NEU, D, 1, 1)}},
        SummenFall{"field form matches", "2008", {{D, "10"}, {A, "15"}, {B, "5"}}, kDifferenzFeld, kKeine},
        SummenFall{"field form target alone", "2008", {{D, "10"}}, kDifferenzFeld, {feldMeldung(NEU, D, 1, 1)}},
        SummenFall{"field form without the 2005 number in 2006", "2006", {{D, "10"}}, kDifferenzFeldOhneAlt,
                   kKeine},
        SummenFall{"field form without the 2005 number in 2010", "2010", {{D, "10"}}, kDifferenzFeldOhneAlt,
                   {feldMeldung(NEU, D, 1, 1)}}),
    regelhilfen::NachName());

// Kept apart from the table test because that one starts each check with the flag at 0.
class SummenFlagTest : public regelhilfen::RegelhilfenFall {};

TEST_F(SummenFlagTest, PassingCheckNeverClearsTheFlag) {
    setze({{T, "100"}, {S1, "100"}});
    // The flag starts as if an earlier check had failed. A caller can pass one flag through a
    // series of checks, so a check that passes (100 against 100) must leave it at 1.
    int32_t fehlerFlag = 1;
    pruefeSumme(SchluesselListe{S1}, T, block, "2008", "00001", fehlerFlag, ALT, NEU, Quellzeilen::ersteZeile);
    EXPECT_EQ(fehlerFlag, 1);
    EXPECT_TRUE(meldungen().empty());
}

// pruefeSummeAngegeben on the given case and sink: the sum key 6000200 over
// the items 6000201 and 6000202 of form instance 2.
class SummeAngegebenTest : public regelhilfen::RegelhilfenFall {
protected:
    // Asks about one row of form instance 2. The flag is a member, so it carries over between
    // calls within a test; the result is false exactly when a finding is expected.
    bool pruefe(uint32_t zeile) {
        return pruefeSummeAngegeben(fall, sammler, 7020, fehlerFlag, "6000200", liste, 2, zeile);
    }
    const kesu::kesubasis::FeldSchluesselListe liste{"6000201;6000202"};
    int32_t fehlerFlag = 0;
};

TEST_F(SummeAngegebenTest, ItemWithoutItsSumIsReportedAtTheRowAsked) {
    // The last two arguments are row 3 and form instance 2. The item is there but its sum key is
    // not, so the finding names the sum key at that row.
    setze("6000202", "5", 3, 2);
    EXPECT_FALSE(pruefe(3));
    EXPECT_EQ(fehlerFlag, 1);
    EXPECT_EQ(meldungen(), std::vector<std::string>{regelhilfen::namenloseMeldung(7020, "6000200", 2, 3)});
}

TEST_F(SummeAngegebenTest, SumGivenOrNoItemPasses) {
    setze("6000202", "5", 3, 2);
    setze("6000200", "5", 3, 2);
    EXPECT_TRUE(pruefe(3));
    // Row 4 holds neither the sum nor an item, so there is nothing to demand.
    EXPECT_TRUE(pruefe(4));
    EXPECT_EQ(fehlerFlag, 0);
    EXPECT_TRUE(meldungen().empty());
}

TEST_F(SummeAngegebenTest, RowRangeFormsReportRowOne) {
    // The only item sits in row 99. The range 1 to 98 misses it, 50 to 99 includes it because the
    // upper end counts, and the form without a range reaches it too. The findings name row 1, not
    // the row of the item.
    setze("6000201", "5", 99, 2);
    EXPECT_TRUE(pruefeSummeAngegeben(fall, sammler, 7021, fehlerFlag, "6000200", liste, 2, 1, 98));
    EXPECT_FALSE(pruefeSummeAngegeben(fall, sammler, 7021, fehlerFlag, "6000200", liste, 2, 50, 99));
    EXPECT_FALSE(pruefeSummeAngegeben(fall, sammler, 7022, fehlerFlag, "6000200", liste, 2));
    EXPECT_EQ(meldungen(), (std::vector<std::string>{regelhilfen::namenloseMeldung(7021, "6000200", 2, 1),
                                                     regelhilfen::namenloseMeldung(7022, "6000200", 2, 1)}));
}

struct ZeilensummenFall {
    const char* name;
    std::vector<Feld> felder;  // form instance 1
    // Item rows 1 up to this number are added; a row beyond it is ignored.
    uint32_t anzahl;
    bool erwartet;
};

class ZeilensummeExaktTest : public regelhilfen::RegelhilfenFall,
                             public ::testing::WithParamInterface<ZeilensummenFall> {};

TEST_P(ZeilensummeExaktTest, TotalEqualsTheItemRowsExactly) {
    setze(GetParam().felder);
    EXPECT_EQ(pruefeZeilensummeExakt(fall, block, "2008", "600000S", "600000P", 1, GetParam().anzahl),
              GetParam().erwartet);
    // A mismatch shows only in the return value; the check records no finding, so reporting is
    // left to its caller.
    EXPECT_TRUE(meldungen().empty());
}

// There is no tolerance here: 5 against 5,0005 fails although it is only 0,0005 off, and 0,1 +
// 0,2009 = 0,3009 fails against 0,30. Yet 0,10 + 0,20 must equal 0,30, which adding doubles
// misses, and 1234567,01 + 0,11 + 0,33 + 0,44 must give 1234567,89. An absent total, a count of 0
// and a case without item rows pass without a comparison.
INSTANTIATE_TEST_SUITE_P(
    Summenpruefungen, ZeilensummeExaktTest,
    ::testing::Values(
        ZeilensummenFall{"cents that double cannot add exactly",
                         {{"600000S", "0,30"}, {"600000P", "0,10", 1}, {"600000P", "0,20", 2}}, 2, true},
        ZeilensummenFall{"a cent off", {{"600000S", "0,31"}, {"600000P", "0,10", 1}, {"600000P", "0,20", 2}}, 2,
                         false},
        ZeilensummenFall{"a twentieth of a cent off", {{"600000S", "5"}, {"600000P", "5,0005", 1}}, 1, false},
        ZeilensummenFall{"sub-cent item rows off the total",
                         {{"600000S", "0,30"}, {"600000P", "0,1", 1}, {"600000P", "0,2009", 2}}, 2, false},
        ZeilensummenFall{"many cent rows add up exactly",
                         {{"600000S", "1234567,89"},
                          {"600000P", "1234567,01", 1},
                          {"600000P", "0,11", 2},
                          {"600000P", "0,33", 3},
                          {"600000P", "0,44", 4}},
                         4, true},
        ZeilensummenFall{"rows beyond the count are not added",
                         {{"600000S", "0,10"}, {"600000P", "0,10", 1}, {"600000P", "0,20", 3}}, 2, true},
        ZeilensummenFall{"absent total passes", {{"600000P", "0,10", 1}}, 2, true},
        ZeilensummenFall{"count 0 passes", {{"600000S", "5"}, {"600000P", "1", 1}}, 0, true},
        ZeilensummenFall{"no item row passes", {{"600000S", "5"}}, 3, true}),
    regelhilfen::NachName());

}  // namespace
