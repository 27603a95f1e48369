/*
 * Stores one text in a field, or leaves the field out, and compares what the numeric getters and
 * readers make of it. The getters turn an absent field into 0, while the readers report it as
 * false and leave the caller's variable alone. One table of texts serves both tests.
 */
#include "checks/Feldwerte.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "RegelhilfenFall.h"

namespace {

using namespace checkORLU;

// A field's text, or none for an absent field, and what each getter makes of it.
struct WertFall {
    const char* name;
    std::optional<std::string> text;
    double zahl;
    int64_t ganzzahl64;
    int32_t ganzzahl;
};

class FeldwerteTest : public regelhilfen::RegelhilfenFall, public ::testing::WithParamInterface<WertFall> {
protected:
    // Without a text nothing is stored, which makes the field absent and not merely empty.
    void SetUp() override {
        if (GetParam().text) setze("6000101", *GetParam().text, 2, 3);
    }
};

TEST_P(FeldwerteTest, GettersReadTheTextWithADecimalComma) {
    const WertFall& f = GetParam();
    EXPECT_DOUBLE_EQ(holeZahlwert(block, "2008", "6000101", "02", "00003"), f.zahl);
    // Takes numbers with the instance before the row, the reverse of the text address above; 3, 2
    // and "02", "00003" mean the same field.
    EXPECT_DOUBLE_EQ(holeZahlwertNr(block, "2008", "6000101", 3, 2), f.zahl);
    EXPECT_EQ(holeGanzzahl64(block, "2008", "6000101", "02", "00003"), f.ganzzahl64);
    EXPECT_EQ(holeGanzzahl(block, "2008", "6000101", "02", "00003"), f.ganzzahl);
}

TEST_P(FeldwerteTest, ReadersSetTheResultOnlyForAPresentField) {
    const WertFall& f = GetParam();
    const bool vorhanden = f.text.has_value();
    // Start values that no table row expects, so an untouched variable can be told from one set to
    // 0.
    double zahl = -99.0;
    int64_t ganzzahl64 = -99;
    int32_t ganzzahl = -99;
    std::string text = "alt";
    EXPECT_EQ(leseZahlwert(block, "2008", "6000101", "02", "00003", zahl), vorhanden);
    EXPECT_EQ(leseGanzzahl64(block, "2008", "6000101", "02", "00003", ganzzahl64), vorhanden);
    EXPECT_EQ(leseGanzzahl(block, "2008", "6000101", "02", "00003", ganzzahl), vorhanden);
    EXPECT_EQ(leseText(block, "2008", "6000101", "02", "00003", text), vorhanden);
    EXPECT_DOUBLE_EQ(zahl, vorhanden ? f.zahl : -99.0);
    EXPECT_EQ(ganzzahl64, vorhanden ? f.ganzzahl64 : -99);
    EXPECT_EQ(ganzzahl, vorhanden ? f.ganzzahl : -99);
    EXPECT_EQ(text, vorhanden ? *f.text : "alt");
}

// The integers drop the fraction toward zero, so -3,25 gives -3. With a decimal point the getters
// differ: "12.5" is 0 as a floating-point or 64-bit value but 12 as a 32-bit one. Numbers that are
// too large stop at the maximum of the integer type.
INSTANTIATE_TEST_SUITE_P(
    Feldwerte, FeldwerteTest,
    ::testing::Values(WertFall{"absent field", std::nullopt, 0.0, 0, 0},
                      WertFall{"empty text", "", 0.0, 0, 0},
                      WertFall{"amount with a comma", "12,5", 12.5, 12, 12},
                      WertFall{"negative amount with blanks", " -3,25 ", -3.25, -3, -3},
                      WertFall{"integer", "42", 42.0, 42, 42},
                      WertFall{"decimal point is no number", "12.5", 0.0, 0, 12},
                      WertFall{"letters are no number", "abc", 0.0, 0, 0},
                      WertFall{"beyond the 64-bit range", "99999999999999999999", 1e20, INT64_MAX, INT32_MAX}),
    regelhilfen::NachName());

class FeldwerteNrTest : public regelhilfen::RegelhilfenFall {};

TEST_F(FeldwerteNrTest, NumericAddressIsPaddedLikeTheTextAddress) {
    setze("6000101", "7,5", 12, 10001);
    EXPECT_DOUBLE_EQ(holeZahlwertNr(block, "2008", "6000101", 10001, 12), 7.5);
    // Row 2 must not find the value of row 12, as it could if the row text were cut to one digit.
    EXPECT_DOUBLE_EQ(holeZahlwertNr(block, "2008", "6000101", 10001, 2), 0.0);
}

}  // namespace
