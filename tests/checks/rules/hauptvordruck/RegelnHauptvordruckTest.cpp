// The frame of the main form's rule set: the prelude, the pass per form
// instance, the years and the error flag.
#include <gtest/gtest.h>

#include "HauptvordruckFall.h"
#include "checks/AktuellerFall.h"
#include "checks/MeldungAusgabe.h"
#include "kesu/data/SpeicherSteuerFall.h"

namespace {

using namespace hauptvordrucktest;

// These tests call the rule set directly or through pruefe, because they need what a table row
// cannot give: several years on one sink, two form instances, a preset error flag or a case that
// is no declaration. The finding order shows the course of a run: the prelude first, then one pass
// after the other.
class RegelnHauptvordruckTest : public HauptvordruckFall {};

struct LeererFall {
    int32_t jahr;
    std::vector<std::string> meldungen;
};

// Without any field or form instance: one pass on instance 1.
TEST_F(RegelnHauptvordruckTest, ACaseWithoutAnyOrluInstanceGetsOnePassOnInstance1) {
    // In 2009 the checks 600019, 600253, 600597 and 600638 join in; in 2010 the findings 600640 to
    // 600642 stand in place of 600638.
    const LeererFall faelle[] = {
        {2005, {K(600035, "6000016"), W(600010)}},
        {2008, {W(600050), K(600035, "6000016"), W(600010)}},
        {2009,
         {W(600050), K(600035, "6000016"), K(600019, "6000013"), W(600010), K(600253, "6001201"),
          K(600597, "6005301"), K(600638, "6005701")}},
        {2010,
         {W(600050), K(600035, "6000016"), K(600019, "6000013"), W(600010), K(600253, "6001201"),
          K(600597, "6005301"), N(600640, "Orlu_600640", "6006801"), N(600641, "Orlu_600641", "6007002"),
          N(600642, "Orlu_600642", "6007202")}},
    };
    for (const LeererFall& f : faelle) {
        // Case, sink and flag are new for each year, so no finding or raised flag carries over
        // into the next.
        kesu::data::SpeicherSteuerFall leer;
        kesu::data::AufzeichnenderFehlerSammler leerSammler;
        // A named object lives until the end of the iteration and so through the call below; a
        // temporary would be gone before it.
        const checkORLU::AktuellerFall lauf(leer, leerSammler);
        int32_t flag = 0;
        checkORLU::pruefeRegelnHauptvordruck(leer, checkORLU::OrdnungsBegriffSatz(),
                                             kesu::kesuplugin::Veranlagungszeitraum(f.jahr, "YYYY"), leerSammler,
                                             flag);
        std::vector<std::string> zeilen;
        for (const auto& m : leerSammler.meldungen()) zeilen.push_back(beschreibe(m));
        EXPECT_EQ(zeilen, f.meldungen) << f.jahr;
        EXPECT_EQ(flag, 1) << f.jahr;
    }
}

TEST_F(RegelnHauptvordruckTest, TheCleanMainFormIsCleanInEveryYear) {
    // The year 0 is not read: fuelle takes only the fields, the left-out keys and the header
    // letter, and pruefe gets its year separately.
    fuelle({"", 0, {}, {}}, 2);
    for (const int32_t jahr : {2004, 2005, 2006, 2007, 2008, 2009, 2010, 2011}) pruefe(jahr);
    EXPECT_EQ(meldungen(), std::vector<std::string>{});
    EXPECT_EQ(fehlerFlag, 0);
}

// The header checks of instance 1 run in every pass; the others on their own instance.
TEST_F(RegelnHauptvordruckTest, TwoInstancesAreCheckedOneAfterTheOther) {
    // The name is missing from both instances, yet both findings of 600035 carry instance 1.
    fuelle({"", 2009, {}, {}, {"6000016"}}, 2);
    fall.setzeFeld("6000017", 2, 1, "");
    // 1000 without VAT gives 600240, and the unchanged total no longer matches the receipts, which
    // gives 600271.
    fall.setzeFeld("6000401", 2, 1, "1000");
    pruefe(2009);
    EXPECT_EQ(meldungen(), (std::vector<std::string>{K(600035, "6000016"), K(600035, "6000016"),
                                                     L(600240, "6000401", 2), L(600271, "6001201", 2)}));
}

TEST_F(RegelnHauptvordruckTest, ANegativeInstanceCountGivesNoPass) {
    // 600050 still comes, as it belongs to the prelude and not to a pass.
    fall.setzeVordruckAnzahl("ORLU", -1);
    pruefe(2009);
    EXPECT_EQ(meldungen(), std::vector<std::string>{W(600050)});
}

TEST_F(RegelnHauptvordruckTest, TheErrorFlagIsNeverSetBack) {
    fuelle({"", 2009, {}, {}});
    // pruefeFall would expect 0 after a clean run, so the steps are done singly here.
    fehlerFlag = 1;
    pruefe(2009);
    EXPECT_TRUE(meldungen().empty());
    EXPECT_EQ(fehlerFlag, 1);
}

// 600011 reads the header letter of a declaration only.
TEST_F(RegelnHauptvordruckTest, ACaseOfNoDeclarationNeverNeedsTheAddress) {
    kesu::data::SpeicherSteuerFallBasis basis;
    basis.vorsatz.kennbuchstabe = "O";
    for (const auto& feld : orlutest::hauptvordruckOhneBefund(1)) {
        // Leaves out the keys beginning with 600002, among them the address and the tax number. A
        // declaration with the letter O would get four findings of 600011 for that.
        if (feld.feldkennung.compare(0, 6, "600002") != 0) basis.setzeFeld(feld.feldkennung, 1, 1, feld.wert);
    }
    kesu::data::AufzeichnenderFehlerSammler basisSammler;
    const checkORLU::AktuellerFall lauf(basis, basisSammler);
    int32_t flag = 0;
    checkORLU::pruefeRegelnHauptvordruck(basis, checkORLU::OrdnungsBegriffSatz(),
                                         kesu::kesuplugin::Veranlagungszeitraum(2009, "YYYY"), basisSammler, flag);
    EXPECT_TRUE(basisSammler.meldungen().empty());
    EXPECT_EQ(flag, 0);
}

}  // namespace
