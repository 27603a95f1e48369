/*
 * Calls the helpers that report present fields and checks both the returned answer and the exact
 * findings. The parameterised fixture writes three fields into its case, each table row wraps one
 * helper call in a lambda, and the test body makes that call before reading the recording sink.
 * The base fixture has made its case and sink current, so most calls pass only keys, address and
 * error number. A second suite puts a refusing sink in front, and the required-field tests hand
 * over case and sink explicitly.
 */
#include "checks/MeldenWennVorhanden.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RegelhilfenFall.h"
#include "checks/AktuellerFall.h"

namespace {

using namespace checkORLU;
using regelhilfen::Feld;
using regelhilfen::listenMeldung;

// A and B present in row 1 of form instance 2, A also in row 2; C absent.
const std::vector<Feld> kFelder = {{"600000A", "1", 1, 2}, {"600000B", "", 1, 2}, {"600000A", "3", 2, 2}};
// The lambdas in the table capture nothing; they can use these keys because they have static
// storage.
const std::string kA = "600000A", kB = "600000B", kC = "600000C";

// One call with its expected answer and its expected findings.
struct MeldeFall {
    const char* name;
    // The block comes in as an argument because the table is built before a fixture object exists.
    std::function<bool(const char*)> melden;
    bool ergebnis;
    // Compared element by element, so the order of the reports counts as well.
    std::vector<std::string> meldungen;
};

class MeldenWennVorhandenTest : public regelhilfen::RegelhilfenFall,
                                public ::testing::WithParamInterface<MeldeFall> {
protected:
    // The base fixture has already made the case current; the fields written here are still seen,
    // since the helpers read that same case object.
    void SetUp() override { setze(kFelder); }
};

TEST_P(MeldenWennVorhandenTest, ReportsPresentFieldsAsListReports) {
    // The call has to come first: it fills the sink that the next line reads.
    EXPECT_EQ(GetParam().melden(block), GetParam().ergebnis);
    EXPECT_EQ(meldungen(), GetParam().meldungen);
}

// The expected list goes through the variadic part because braces do not protect commas from the
// preprocessor. The commas of the expression lie within the parentheses of its call, so it stays
// one argument.
#define FALL(name, ausdruck, ergebnis, ...) \
    MeldeFall { name, [](const char* block) { return ausdruck; }, ergebnis, __VA_ARGS__ }

// A field is written as key, text, row, instance, while an expected report gives instance before
// row. In the row map case the counts are B 3, A 2 and C 5: A is found in rows 1 and 2, B only in
// row 1 and C nowhere, which makes three reports sorted by key and then row. The
// present-and-absent form makes a single report and names the first key as listed, B, although A
// is present too.
INSTANTIATE_TEST_SUITE_P(
    MeldenWennVorhanden, MeldenWennVorhandenTest,
    ::testing::Values(
        FALL("present field", meldeFehlerWennVorhanden("600000A", block, "2008", "01", "00002", 7001), true,
             {listenMeldung(7001, {kA}, 2, 1)}),
        FALL("present field with the empty text", meldeFehlerWennVorhanden(kB, block, "2008", "01", "00002", 7001),
             true, {listenMeldung(7001, {kB}, 2, 1)}),
        FALL("absent field", meldeFehlerWennVorhanden(kC, block, "2008", "01", "00002", 7001), false, {}),
        FALL("present at another form instance only", meldeFehlerWennVorhanden(kA, block, "2008", "01", "00001", 7001),
             false, {}),
        FALL("second form", meldeFehlerWennVorhanden(block, "2008", "600000A", "02", "00002", 7002), true,
             {listenMeldung(7002, {kA}, 2, 2)}),
        FALL("list form reports each present key",
             meldeFehlerWennVorhanden(SchluesselListe{kA, kC, kB}, block, "2008", "01", "00002", 7003), true,
             {listenMeldung(7003, {kA}, 2, 1), listenMeldung(7003, {kB}, 2, 1)}),
        FALL("list form with no present key",
             meldeFehlerWennVorhanden(SchluesselListe{kC}, block, "2008", "01", "00002", 7003), false, {}),
        FALL("row map form reports each present row in key order",
             meldeFehlerWennVorhanden(ZeilenAnzahlen{{kB, 3}, {kA, 2}, {kC, 5}}, block, "2008", "00002", 7004), true,
             {listenMeldung(7004, {kA}, 2, 1), listenMeldung(7004, {kA}, 2, 2), listenMeldung(7004, {kB}, 2, 1)}),
        FALL("host list form at a numeric address",
             meldeFehlerWennVorhanden(kesu::kesubasis::FeldSchluesselListe("600000C;600000A"), block, 2008, 2, 7005,
                                      2),
             true, {listenMeldung(7005, {kA}, 2, 2)}),
        FALL("present and absent lists", meldeFehlerWennVorhandenUndFehlen(SchluesselListe{kB, kA},
                                                                          SchluesselListe{kC}, block, "2008", "01",
                                                                          "00002", 7006),
             true, {listenMeldung(7006, {kB}, 2, 1)}),
        FALL("present and absent with a present list 2 key",
             meldeFehlerWennVorhandenUndFehlen(SchluesselListe{kA}, SchluesselListe{kC, kB}, block, "2008", "01",
                                               "00002", 7006),
             false, {}),
        FALL("present and absent with an empty list 1 names no key",
             meldeFehlerWennVorhandenUndFehlen(SchluesselListe{}, SchluesselListe{kC}, block, "2008", "01", "00002",
                                               7006),
             false, {}),
        FALL("present and absent from two keys",
             meldeFehlerWennVorhandenUndFehlen(kA, kC, block, "2008", "02", "00002", 7007), true,
             {listenMeldung(7007, {kA}, 2, 2)}),
        FALL("present and absent from three constant texts",
             meldeFehlerWennVorhandenUndFehlen("600000A", "600000C", "600000D", block, "2008", "01", "00002", 7008),
             true, {listenMeldung(7008, {kA}, 2, 1)}),
        FALL("both present reports each with its number",
             meldeFehlerWennBeideVorhanden(kA, kB, block, "2008", "01", "00002", 7009, 7010), true,
             {listenMeldung(7009, {kA}, 2, 1), listenMeldung(7010, {kB}, 2, 1)}),
        FALL("both present with one absent", meldeFehlerWennBeideVorhanden(kA, kB, block, "2008", "02", "00002", 1, 2),
             false, {})),
    regelhilfen::NachName());

class MeldenWennVorhandenAntwortTest : public regelhilfen::RegelhilfenFall {};

TEST_F(MeldenWennVorhandenAntwortTest, OnlyTheSecondFormHandsBackTheSinksAnswer) {
    setze(kFelder);
    regelhilfen::AblehnenderFehlerSammler ablehnend;
    // Makes the refusing sink current for the rest of this test, over the same case; it goes out
    // of scope before the fixture's own registration does.
    const AktuellerFall lauf(fall, ablehnend);
    EXPECT_TRUE(meldeFehlerWennVorhanden(kA, block, "2008", "01", "00002", 1));
    EXPECT_FALSE(meldeFehlerWennVorhanden(block, "2008", "600000A", "01", "00002", 1));
    // Both calls did report, so the false above is the sink's refusal and not a sign of an absent
    // field.
    EXPECT_EQ(ablehnend.meldungen().size(), 2u);
}

class PflichtfeldTest : public regelhilfen::RegelhilfenFall {};

TEST_F(PflichtfeldTest, PresentFieldPassesWithoutAReport) {
    // An empty text still counts as present. The row comes before the instance here, whereas the
    // check takes instance 2 and then row 3.
    setze("6000101", "", 3, 2);
    int32_t fehlerFlag = 0;
    EXPECT_TRUE(pruefePflichtfeld(fall, sammler, 7011, fehlerFlag, "6000101", 2, 3));
    EXPECT_EQ(fehlerFlag, 0);
    EXPECT_TRUE(meldungen().empty());
}

TEST_F(PflichtfeldTest, AbsentFieldIsReportedOnTheGivenSinkAndRaisesTheFlag) {
    // The given case and sink count, not the current ones.
    kesu::data::SpeicherSteuerFall andererFall;
    kesu::data::AufzeichnenderFehlerSammler andererSammler;
    // The current case holds the field at exactly the address asked for, so a check that read it
    // instead of the empty andererFall would pass.
    setze("6000101", "1", 3, 2);
    int32_t fehlerFlag = 0;
    EXPECT_FALSE(pruefePflichtfeld(andererFall, andererSammler, 7011, fehlerFlag, "6000101", 2, 3));
    EXPECT_EQ(fehlerFlag, 1);
    ASSERT_EQ(andererSammler.meldungen().size(), 1u);
    EXPECT_EQ(regelhilfen::beschreibe(andererSammler.meldungen()[0]),
              regelhilfen::namenloseMeldung(7011, "6000101", 2, 3));
    // The current sink must stay empty, as the report belongs to the sink handed in.
    EXPECT_TRUE(meldungen().empty());
}

}  // namespace
