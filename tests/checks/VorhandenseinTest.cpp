/*
 * Checks predicates that ask which fields are present, from a single key up to two linked lists
 * and keys with their own row counts. One parameterized suite runs the predicates that take block
 * against a fixed set of fields and also demands that asking leaves no message. A second suite
 * places the same fields but hands over fall and a key list built from text. Because the tables
 * share these fields, changing one entry can shift expected answers in several of them.
 */
#include "checks/Vorhandensein.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RegelhilfenFall.h"

namespace {

using namespace checkORLU;
using regelhilfen::Feld;

// The case of every presence case: A and B present in row 1 (B with the empty
// text), A also in row 2, D only in row 3, E only at form instance 2; C absent.
const std::vector<Feld> kFelder = {
    {"600000A", "1"}, {"600000B", ""}, {"600000A", "2", 2}, {"600000D", "4", 3}, {"600000E", "5", 1, 2},
};

// Marks the limits of the two kinds of question: "all" over no keys is true, "at least one" over
// no keys is false.
const SchluesselListe kLeer;
// At row 1 and form instance 1 just A and B count as present. D needs row 3 and E needs instance
// 2, so there both serve as absent keys beside C.
const std::string kA = "600000A", kB = "600000B", kC = "600000C", kD = "600000D", kE = "600000E";

struct VorhandenFall {
    const char* name;
    // Gets block when the test runs, since the table is built before there is a fixture to supply
    // it.
    std::function<bool(const char*)> pruefung;
    bool erwartet;
};

class VorhandenseinTest : public regelhilfen::RegelhilfenFall, public ::testing::WithParamInterface<VorhandenFall> {
protected:
    // GoogleTest builds a new fixture for each case, so the fields have to be placed again each
    // time.
    void SetUp() override { setze(kFelder); }
};

TEST_P(VorhandenseinTest, AnswersAsThePresenceOfTheFields) {
    EXPECT_EQ(GetParam().pruefung(block), GetParam().erwartet);
    // Asking for presence must not report anything, whether the answer is true or false.
    EXPECT_TRUE(meldungen().empty());
}

// The expressions refer to the parameter by name, so it must stay block. The keys need no capture
// because they are constants at namespace scope. A braced key list can be written out here, as its
// commas are enclosed by the parentheses of the call.
#define FALL(name, ausdruck, erwartet) \
    VorhandenFall { name, [](const char* block) { return static_cast<bool>(ausdruck); }, erwartet }

// istVorhanden answers with a number, so its cases compare it with 1 or 0; the "== 0" cases
// therefore expect true for an absent field. vorhandenGleich compares the presence, 0 or 1, with
// its last argument, so 2 is not met even by the present A. genauEinesVorhanden fails with two
// present keys as well as with none; in the latter case D is absent because the question is put at
// row "01".
INSTANTIATE_TEST_SUITE_P(
    EinFeld, VorhandenseinTest,
    ::testing::Values(
        FALL("istVorhanden of a present field", istVorhanden(block, "2008", kA, "01", "00001") == 1, true),
        FALL("istVorhanden of a field with the empty text",
             istVorhanden(block, "2008", kB, "01", "00001") == 1, true),
        FALL("istVorhanden of an absent field", istVorhanden(block, "2008", kC, "01", "00001") == 0, true),
        FALL("istVorhanden at another form instance", istVorhanden(block, "2008", kE, "01", "00001") == 0, true),
        FALL("istFeldVorhanden of a present field", istFeldVorhanden(kE, block, "2008", "01", "00002"), true),
        FALL("vorhandenGleich 0 of an absent field", vorhandenGleich(kC, block, "2008", "01", "00001", 0), true),
        FALL("vorhandenGleich 1 of an absent field", vorhandenGleich(kC, block, "2008", "01", "00001", 1), false),
        FALL("vorhandenGleich 2 is never met", vorhandenGleich(kA, block, "2008", "01", "00001", 2), false),
        FALL("genauEinesVorhanden with one of two", genauEinesVorhanden(kA, kC, block, "2008", "01", "00001"),
             true),
        FALL("genauEinesVorhanden with both", genauEinesVorhanden(kA, kB, block, "2008", "01", "00001"), false),
        FALL("genauEinesVorhanden with none", genauEinesVorhanden(kC, kD, block, "2008", "01", "00001"), false)),
    regelhilfen::NachName());

// First and last row both belong to the range: D in row 3 is found in rows 1 to 3 but not in 1 to
// 2. With rows 3 to 2 no row is visited, so "all rows" is true even for the absent C and "one row"
// is false even for A. GoogleTest needs a different prefix, here Zeilen, for each instantiation of
// the same suite.
INSTANTIATE_TEST_SUITE_P(
    Zeilen, VorhandenseinTest,
    ::testing::Values(
        FALL("alleZeilenVorhanden in rows 1 to 2", alleZeilenVorhanden(block, "2008", kA, 1, 2, "00001"), true),
        FALL("alleZeilenVorhanden with a gap", alleZeilenVorhanden(block, "2008", kA, 1, 3, "00001"), false),
        FALL("alleZeilenVorhanden with first row after the last",
             alleZeilenVorhanden(block, "2008", kC, 3, 2, "00001"), true),
        FALL("eineZeileVorhanden finds row 3", eineZeileVorhanden(block, "2008", kD, 1, 3, "00001"), true),
        FALL("eineZeileVorhanden before the row", eineZeileVorhanden(block, "2008", kD, 1, 2, "00001"), false),
        FALL("eineZeileVorhanden with first row after the last",
             eineZeileVorhanden(block, "2008", kA, 3, 2, "00001"), false)),
    regelhilfen::NachName());

// The last number of the two Gleich predicates is the presence asked for, so 0 turns the question
// into one about absence. In pruefeVorhandenListe the first number selects all (1) or at least one
// (2). Mode 3 is false even over the empty list, where "all" would be true, so it does not fall
// back to mode 1. mehrereVorhanden needs two present keys: A alone is too few, A with B is enough.
INSTANTIATE_TEST_SUITE_P(
    Listen, VorhandenseinTest,
    ::testing::Values(
        FALL("alleVorhandenGleich 1 over present keys", alleVorhandenGleich({kA, kB}, block, "2008", "01", "00001", 1),
             true),
        FALL("alleVorhandenGleich 1 with one absent key",
             alleVorhandenGleich({kA, kC}, block, "2008", "01", "00001", 1), false),
        FALL("alleVorhandenGleich 0 over two absent keys",
             alleVorhandenGleich({kC, kD}, block, "2008", "01", "00001", 0), true),
        FALL("alleVorhandenGleich over an empty list", alleVorhandenGleich(kLeer, block, "2008", "01", "00001", 1),
             true),
        FALL("einesVorhandenGleich 1 with one present key",
             einesVorhandenGleich({kC, kA}, block, "2008", "01", "00001", 1), true),
        FALL("einesVorhandenGleich 1 over an empty list",
             einesVorhandenGleich(kLeer, block, "2008", "01", "00001", 1), false),
        FALL("einesVorhandenGleich 0 with one absent key",
             einesVorhandenGleich({kA, kC}, block, "2008", "01", "00001", 0), true),
        FALL("pruefeVorhandenListe mode 1 is all", pruefeVorhandenListe({kA, kC}, 1, 1, block, "2008", "01", "00001"),
             false),
        FALL("pruefeVorhandenListe mode 2 is some", pruefeVorhandenListe({kA, kC}, 2, 1, block, "2008", "01", "00001"),
             true),
        FALL("pruefeVorhandenListe mode 3 is false", pruefeVorhandenListe(kLeer, 3, 1, block, "2008", "01", "00001"),
             false),
        FALL("mehrereVorhanden with exactly one present key",
             mehrereVorhanden({kA, kC, kD}, block, "2008", "01", "00001"), false),
        FALL("mehrereVorhanden with two present keys", mehrereVorhanden({kC, kA, kB}, block, "2008", "01", "00001"),
             true)),
    regelhilfen::NachName());

// Each list carries its own row, and the cases depend on it: D is found at "03" and B at "01", so
// swapped rows would turn the answer. The number just before the second list is the link. With A's
// list met and C's not, link 1 gives false and link 2 gives true; link 3 gives false although both
// lists are met. An empty list 1 satisfies "all absent", while an empty list 2 cannot supply the
// one present key that is needed.
INSTANTIATE_TEST_SUITE_P(
    ZweiListen, VorhandenseinTest,
    ::testing::Values(
        FALL("verknuepfe link 1 needs both", verknuepfeVorhandenListen({kA}, "01", 1, 1, 1, {kC}, "01", 2, 1, block,
                                                                       "2008", "00001"),
             false),
        FALL("verknuepfe link 2 needs one", verknuepfeVorhandenListen({kA}, "01", 1, 1, 2, {kC}, "01", 2, 1, block,
                                                                      "2008", "00001"),
             true),
        FALL("verknuepfe link 3 is false", verknuepfeVorhandenListen({kA}, "01", 1, 1, 3, {kA}, "01", 1, 1, block,
                                                                     "2008", "00001"),
             false),
        FALL("verknuepfe asks each list at its own row", verknuepfeVorhandenListen({kD}, "03", 1, 1, 1, {kB}, "01", 1,
                                                                                   1, block, "2008", "00001"),
             true),
        FALL("alleFehlenUndEinesVorhanden target absent source present",
             alleFehlenUndEinesVorhanden({kC}, "01", {kC, kD}, "03", block, "2008", "00001"), true),
        FALL("alleFehlenUndEinesVorhanden with a present target",
             alleFehlenUndEinesVorhanden({kC, kA}, "01", {kD}, "03", block, "2008", "00001"), false),
        FALL("alleFehlenUndEinesVorhanden with an empty list 2",
             alleFehlenUndEinesVorhanden({kC}, "01", kLeer, "01", block, "2008", "00001"), false),
        FALL("alleFehlenUndEinesVorhanden with an empty list 1",
             alleFehlenUndEinesVorhanden(kLeer, "01", {kA}, "01", block, "2008", "00001"), true),
        FALL("alleVorhandenUndEinesVorhanden", alleVorhandenUndEinesVorhanden({kA, kB}, "01", {kC, kD}, "03", block,
                                                                               "2008", "00001"),
             true),
        FALL("alleVorhandenUndEinesVorhanden with an absent list 1 key",
             alleVorhandenUndEinesVorhanden({kA, kC}, "01", {kD}, "03", block, "2008", "00001"), false),
        FALL("alleVorhandenOderEinesVorhanden with only list 2",
             alleVorhandenOderEinesVorhanden({kC}, "01", {kD}, "03", block, "2008", "00001"), true),
        FALL("alleVorhandenOderEinesVorhanden with neither",
             alleVorhandenOderEinesVorhanden({kC}, "01", {kD}, "01", block, "2008", "00001"), false),
        FALL("alleVorhandenUndAlleFehlen", alleVorhandenUndAlleFehlen({kA, kB}, {kC, kD}, block, "2008", "01", "00001"),
             true),
        FALL("alleVorhandenUndAlleFehlen with a present list 2 key",
             alleVorhandenUndAlleFehlen({kA}, {kC, kB}, block, "2008", "01", "00001"), false),
        FALL("fehltUndVorhanden", fehltUndVorhanden(kC, "01", kD, "03", block, "2008", "00001"), true),
        FALL("fehltUndVorhanden with key 2 absent at its row",
             fehltUndVorhanden(kC, "01", kD, "01", block, "2008", "00001"), false)),
    regelhilfen::NachName());

// The number beside a key is its last row, counted from 1. D with 2 stops before its entry in row
// 3, D with 3 reaches it, and A with 0 is not looked up at all, so its entry in row 1 does not
// count. The limit applies per key, which lets C be searched over 99 rows next to D's two.
INSTANTIATE_TEST_SUITE_P(
    ZeilenJeSchluessel, VorhandenseinTest,
    ::testing::Values(
        FALL("keinesVorhandenInZeilen below each key's row",
             keinesVorhandenInZeilen({{kD, 2}, {kC, 99}}, block, "2008", "00001"), true),
        FALL("keinesVorhandenInZeilen reaching a present row",
             keinesVorhandenInZeilen({{kD, 3}, {kC, 99}}, block, "2008", "00001"), false),
        FALL("keinesVorhandenInZeilen with zero rows", keinesVorhandenInZeilen({{kA, 0}}, block, "2008", "00001"),
             true),
        FALL("einesVorhandenInZeilen", einesVorhandenInZeilen({{kC, 5}, {kD, 3}}, block, "2008", "00001"), true),
        FALL("einesVorhandenInZeilen at another form instance",
             einesVorhandenInZeilen({{kD, 3}}, block, "2008", "00002"), false)),
    regelhilfen::NachName());

// The host's list on the given case: 2 of the 3 keys present in row 1.
struct AngabeFall {
    const char* name;
    // Keys in one text, separated by semicolons.
    const char* liste;
    // True when at least one key is present and at least one is missing; a complete list is not
    // partial.
    bool teilweise;
    // True when no key of the list is present.
    bool nicht;
};

class AngegebenTest : public regelhilfen::RegelhilfenFall, public ::testing::WithParamInterface<AngabeFall> {
protected:
    void SetUp() override { setze(kFelder); }
};

TEST_P(AngegebenTest, CountsThePresentKeysOfTheHostsList) {
    const kesu::kesubasis::FeldSchluesselListe liste(GetParam().liste);
    // These predicates take fall and plain numbers instead of block and the texts "01" and
    // "00001".
    EXPECT_EQ(teilweiseAngegeben(fall, liste, 1, 1), GetParam().teilweise);
    EXPECT_EQ(nichtAngegeben(fall, liste, 1, 1), GetParam().nicht);
    // The exact opposite of nichtAngegeben, so a partly present list already counts as angegeben.
    EXPECT_EQ(angegeben(fall, liste, 1, 1), !GetParam().nicht);
}

// With A and B present, "A;B;C" is partial. In "A;B;A" the repeated A leaves no key missing, so
// the list is neither partial nor absent. D and E are set in the fixture, but at row 3 and at form
// instance 2, and therefore count as missing here.
INSTANTIATE_TEST_SUITE_P(Vorhandensein, AngegebenTest,
                         ::testing::Values(AngabeFall{"two of three", "600000A;600000B;600000C", true, false},
                                           AngabeFall{"three of three", "600000A;600000B;600000A", false, false},
                                           AngabeFall{"none of three", "600000C;600000D;600000E", false, true},
                                           AngabeFall{"one of three", "600000C;600000A;600000D", true, false}),
                         regelhilfen::NachName());

}  // namespace
