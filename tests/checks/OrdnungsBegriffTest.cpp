// The Ordnungsbegriff: header number, name code, two-digit year and tail.
#include <gtest/gtest.h>

#include <vector>

#include "checks/OrdnungsBegriff.h"
#include "kesu/data/SpeicherSteuerFall.h"

namespace {

TEST(OrdnungsBegriff, IsHandedToTheCaseAndWrittenInto6000010) {
    kesu::data::SpeicherSteuerFall fall;
    fall.vorsatz.nummer = 2198;
    // The name from which the four-letter code is built.
    fall.setzeFeld("6000017", 1, 1, "Bauer");
    fall.ordnungsBegriffTeile = kesu::data::OrdnungsBegriffTeile("9198012345678", "zwei", "drei");
    checkORLU::KESUOrdnungsBegriffOrlu().erzeugeOrdnungsBegriff(
        fall, "T1", kesu::kesuplugin::Unterfallart(77), kesu::kesuplugin::Veranlagungszeitraum(2009, "YYYY"));

    // Fields set up with setzeFeld do not count as written values, so the single entry is the
    // result itself.
    ASSERT_EQ(fall.geschriebeneWerte().size(), 1u);
    const kesu::data::GeschriebenerWert& w = fall.geschriebeneWerte()[0];
    EXPECT_EQ(w.feldkennung, "6000010");
    EXPECT_EQ(w.lfdNr, 1);
    EXPECT_EQ(w.zeile, 1);
    EXPECT_EQ(w.qualifier, 0);
    // 2198 is the header number, BREU the code of Bauer, 09 the year 2009 in two digits and T1 the
    // tail passed in.
    EXPECT_EQ(w.wert, "2198BREU09T1");

    ASSERT_TRUE(fall.gesetzterOrdnungsBegriff().has_value());
    const kesu::data::OrdnungsBegriffDaten& daten = *fall.gesetzterOrdnungsBegriff();
    // Only part 1 is replaced by the new text; parts 2 and 3 are taken over from the case.
    EXPECT_EQ(daten.getTeile().getTeil1(), "2198BREU09T1");
    EXPECT_EQ(daten.getTeile().getTeil2(), "zwei");
    EXPECT_EQ(daten.getTeile().getTeil3(), "drei");
    EXPECT_EQ(daten.getUnterfallart().getCode(), 77);
    EXPECT_EQ(daten.getVeranlagungszeitraum().getText(), "2009");
    // The case's own parts stay as they were.
    EXPECT_EQ(fall.ordnungsBegriffTeile.getTeil1(), "9198012345678");
}

TEST(OrdnungsBegriff, AbsentNameGivesXXXX) {
    kesu::data::SpeicherSteuerFall fall;
    fall.vorsatz.nummer = 7;
    checkORLU::KESUOrdnungsBegriffOrlu().erzeugeOrdnungsBegriff(
        fall, "", kesu::kesuplugin::Unterfallart(77), kesu::kesuplugin::Veranlagungszeitraum(2010, "YYYY"));
    // The number is not padded: 7, then XXXX for the missing name, then 10 for 2010, and nothing
    // for the empty tail.
    EXPECT_EQ(fall.wert("6000010", 1, 1), "7XXXX10");
}

}  // namespace
