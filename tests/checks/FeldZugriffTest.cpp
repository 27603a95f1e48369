/*
 * Exercises the helpers through which rules write, read and report fields by key, row text and
 * form instance text. They work on the case and the sink of the current run, which the fixture
 * provides, so a value set in the case can be read back through them and a report can be read from
 * the sink. Without such a run they throw. The order of the address changes: the helpers take the
 * row before the instance, while the case itself is asked for the instance first.
 */
#include "checks/FeldZugriff.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "checks/AktuellerFall.h"
#include "kesu/exception/KesuException.h"
#include "RegelhilfenFall.h"

namespace {

using checkORLU::feldVorhanden;
using checkORLU::holeTextwert;
using checkORLU::holeWert;
using regelhilfen::feldMeldung;
using regelhilfen::listenMeldung;

class FeldZugriffTest : public regelhilfen::RegelhilfenFall {};

// The three calls differ in form, kind and number of trailing texts, yet only key, row and
// instance decide where the value lands. Row "01" and instance "00002" are therefore read back as
// wert(key, 2, 1).
TEST_F(FeldZugriffTest, WritesAtTheFormInstanceAndRowOfTheTextsWhateverFormAndKind) {
    checkORLU::fuegeWertEin(block, "2008", "6000101", "01", "00002", "ESt1A", "C", "12,50");
    checkORLU::setzeWert(block, "2008", "6000102", "03", "00001", "N", "R", "7", "a", "b", "c", "d");
    checkORLU::setzeWert(block, "2008", "6000103", "02", "00004", "", "", "x", "a", "b", "c");
    EXPECT_EQ(fall.wert("6000101", 2, 1), "12,50");
    EXPECT_EQ(fall.wert("6000102", 1, 3), "7");
    EXPECT_EQ(fall.wert("6000103", 4, 2), "x");
    // Three calls, three writes: the extra texts cause no additional ones.
    EXPECT_EQ(fall.geschriebeneWerte().size(), 3u);
}

TEST_F(FeldZugriffTest, OverwritesAPresentValue) {
    setze("6000101", "1,00");
    checkORLU::fuegeWertEin(block, "2008", "6000101", "01", "00001", "N", "R", "2,00");
    EXPECT_EQ(fall.wert("6000101", 1, 1), "2,00");
}

// Reading cannot tell an absent field from an empty one, as both give an empty text. Code that
// needs the difference has to ask feldVorhanden.
TEST_F(FeldZugriffTest, AbsentFieldReadsEmptyAndIsNotPresent) {
    EXPECT_EQ(holeWert("6000101", "01", "00001"), "");
    EXPECT_EQ(holeTextwert(block, "2008", "6000101", "01", "00001"), "");
    EXPECT_FALSE(feldVorhanden("6000101", "01", "00001"));
}

TEST_F(FeldZugriffTest, PresentFieldWithEmptyTextIsPresent) {
    setze("6000101", "");
    EXPECT_TRUE(feldVorhanden("6000101", "01", "00001"));
    EXPECT_EQ(holeWert("6000101", "01", "00001"), "");
}

// Row 2 and instance 3 are unequal so that exchanged arguments would miss the value. The other
// lookups each change one part of the address and must find nothing.
TEST_F(FeldZugriffTest, ReadsTheValueAtTheAddressOnly) {
    setze("6000101", "5", 2, 3);
    EXPECT_EQ(holeWert("6000101", "02", "00003"), "5");
    EXPECT_EQ(holeWert("6000101", "01", "00003"), "");
    EXPECT_FALSE(feldVorhanden("6000101", "02", "00001"));
    // Holds an old text so that the overload with a target is seen to replace it and not to
    // append.
    std::string ziel = "alt";
    holeTextwert(block, "2008", "6000101", "02", "00003", ziel);
    EXPECT_EQ(ziel, "5");
}

// Each part is turned into a number, and a text without digits counts as 0. The question marks are
// no wildcards when a field is looked up.
TEST_F(FeldZugriffTest, AddressTextThatIsNoNumberAddressesZero) {
    setze("6000101", "5", 0, 0);
    EXPECT_TRUE(feldVorhanden("6000101", "??", "abcde"));
}

// Rows are padded to two digits and instances to five. Longer numbers are not cut, so 100 stays
// "100", and the sign of -1 stands in front of the padded digits.
TEST_F(FeldZugriffTest, AddressTextsOfRowsAndFormInstances) {
    EXPECT_EQ(checkORLU::zeilenText(1), "01");
    EXPECT_EQ(checkORLU::zeilenText(99), "99");
    EXPECT_EQ(checkORLU::zeilenText(100), "100");
    EXPECT_EQ(checkORLU::zeilenText(0), "00");
    EXPECT_EQ(checkORLU::zeilenText(-1), "-01");
    EXPECT_EQ(checkORLU::lfdNrText(0), "00000");
    EXPECT_EQ(checkORLU::lfdNrText(3), "00003");
    EXPECT_EQ(checkORLU::lfdNrText(123456), "123456");
}

struct MeldeFall {
    const char* name;
    // Receives the block from the test body, because the table is built before any fixture object
    // exists.
    std::function<bool(const char*)> melden;
    std::string erwartet;
};

class ReportShapeTest : public regelhilfen::RegelhilfenFall, public ::testing::WithParamInterface<MeldeFall> {};

// Comparing the whole list shows that exactly one finding arrives, and the true comes from a sink
// that accepts it.
TEST_P(ReportShapeTest, SendsOneFindingOfItsShape) {
    EXPECT_TRUE(GetParam().melden(block));
    EXPECT_EQ(meldungen(), std::vector<std::string>{GetParam().erwartet});
}

INSTANTIATE_TEST_SUITE_P(
    FeldZugriff, ReportShapeTest,
    ::testing::Values(
        MeldeFall{"list report with any row",
                  [](const char* b) {
                      return checkORLU::meldeFehlerFeldliste(b, "2008", "6000023;6000024", "??", "00003", 10442, 0);
                  },
                  listenMeldung(10442, {"6000023", "6000024"}, 3, -1)},
        MeldeFall{"list report with any form instance",
                  [](const char* b) {
                      return checkORLU::meldeFehlerFeldliste(b, "2008", "6000023;6000024", "01", "?????", 10442, 0);
                  },
                  listenMeldung(10442, {"6000023", "6000024"}, -1, 1)},
        MeldeFall{"list report naming no field",
                  [](const char* b) {
                      return checkORLU::meldeFehlerFeldliste(b, "2008", "???????", "??", "?????", 607001, 0);
                  },
                  listenMeldung(607001, {"???????"}, -1, -1)},
        MeldeFall{"list report wildcards only when exact",
                  [](const char* b) {
                      return checkORLU::meldeFehlerFeldliste(b, "2008", "6000023", "?", "????", 607001, 0);
                  },
                  listenMeldung(607001, {"6000023"}, 0, 0)},
        MeldeFall{"field report at its address",
                  [](const char* b) { return checkORLU::meldeFehlerFeld(b, "2008", "6000101", "02", "00004", 607002); },
                  feldMeldung(607002, "6000101", 4, 2)},
        MeldeFall{"field report knows no wildcards",
                  [](const char* b) { return checkORLU::meldeFehlerFeld(b, "2008", "6000101", "??", "?????", 607002); },
                  feldMeldung(607002, "6000101", 0, 0)}),
    regelhilfen::NachName());

TEST_F(FeldZugriffTest, ReportsHandBackTheSinksAnswer) {
    regelhilfen::AblehnenderFehlerSammler ablehnend;
    // Makes the refusing sink the current one while this object lives, so both reports go there
    // and not to the fixture's sink.
    const checkORLU::AktuellerFall lauf(fall, ablehnend);
    EXPECT_FALSE(checkORLU::meldeFehlerFeldliste(block, "2008", "6000023", "01", "00001", 1, 0));
    EXPECT_FALSE(checkORLU::meldeFehlerFeld(block, "2008", "6000023", "01", "00001", 1));
    // A refused finding has still been delivered; the false is merely passed on to the caller.
    EXPECT_EQ(ablehnend.meldungen().size(), 2u);
}

// The exception of the key parser goes through to the caller, so a mistyped key list in a rule is
// not silently dropped.
TEST_F(FeldZugriffTest, MalformedKeyListRaisesTheParsersError) {
    EXPECT_THROW(checkORLU::meldeFehlerFeldliste(block, "2008", "60000;x", "01", "00001", 1, 0),
                 kesu::exception::KesuInvalidFormatException);
}

// Uses no fixture, so there is no current case and no sink. Both calls must throw instead of
// reading an empty value or losing the finding.
TEST(FeldZugriffOhneLauf, FailsLoudlyOutsideACheckRun) {
    EXPECT_THROW(holeWert("6000101", "01", "00001"), std::logic_error);
    EXPECT_THROW(checkORLU::meldeFehlerFeld(nullptr, "2008", "6000101", "01", "00001", 1), std::logic_error);
}

}  // namespace
