// The host's functions over the fields of a key list.
#include <gtest/gtest.h>

#include "kesu/data/FeldListenFunktionen.h"
#include "kesu/data/SpeicherSteuerFall.h"

namespace {

using kesu::kesubasis::FeldSchluesselListe;
using kesu::kesubasis::KesuNumber;

// The second argument of setzeFeld is the instance, the third the row. Instance 1, row 1 holds two
// of the three keys, and 6000102 exists only in instance 2.
kesu::data::SpeicherSteuerFall fallMit2Von3() {
    kesu::data::SpeicherSteuerFall fall;
    fall.setzeFeld("6000101", 1, 1, "30");
    fall.setzeFeld("6000103", 1, 1, "-2,5");
    fall.setzeFeld("6000102", 2, 1, "1");  // another instance
    return fall;
}

TEST(FeldListenFunktionen, CountsPresentAndAllKeys) {
    const auto fall = fallMit2Von3();
    const FeldSchluesselListe liste("6000101;6000102;6000103");
    EXPECT_EQ(kesu::kesubasis::getAnzahl(fall, liste, 1, 1), 2u);
    // Counts the keys of the list whether or not they have a value, hence 3 where getAnzahl finds
    // 2.
    EXPECT_EQ(kesu::kesubasis::getAlle(fall, liste, 1, 1), 3u);
    EXPECT_EQ(kesu::kesubasis::getAnzahl(fall, liste, 1, 2), 0u);
    EXPECT_EQ(kesu::kesubasis::getAnzahl(fall, liste, 2, 1), 1u);
}

TEST(FeldListenFunktionen, MinimumOfThePresentAmounts) {
    const auto fall = fallMit2Von3();
    const FeldSchluesselListe liste("6000101;6000102;6000103");
    EXPECT_TRUE(kesu::kesubasis::minimum(fall, liste, 1, 1) == KesuNumber("-2,5"));
    // Only 6000102 is present here. Were the two missing fields counted as zero, the result would
    // be 0 instead of 1. With no field present at all, as in instance 3, the minimum is 0.
    EXPECT_TRUE(kesu::kesubasis::minimum(fall, liste, 2, 1) == 1);
    EXPECT_TRUE(kesu::kesubasis::minimum(fall, liste, 3, 1) == 0);
}

// Sum and entry lie in different rows on purpose: a sum in row 2 must also cover an entry in row
// 3.
struct SummenFall {
    const char* name;
    bool summe;     // sum field 6000200 at row 2
    bool eintrag;   // list field 6000101 at row 3
    bool erwartet;  // true: no finding
};

TEST(FeldListenFunktionen, SumIsMissingOnlyWhenAnEntryHasNone) {
    const SummenFall faelle[] = {
        {"entry without sum", false, true, false},
        {"entry with sum", true, true, true},
        {"nothing given", false, false, true},
        {"sum alone", true, false, true},
    };
    for (const SummenFall& f : faelle) {
        kesu::data::SpeicherSteuerFall fall;
        if (f.summe) fall.setzeFeld("6000200", 1, 2, "5");
        if (f.eintrag) fall.setzeFeld("6000101", 1, 3, "5");
        // The last three arguments are the instance, the first row and the last row.
        EXPECT_EQ(kesu::kesubasis::checkSummeNichtAngegeben(fall, "6000200", FeldSchluesselListe("6000101;6000102"),
                                                            1, 1, 99),
                  f.erwartet)
            << f.name;
    }
}

TEST(FeldListenFunktionen, SumCheckLooksOnlyAtTheGivenRows) {
    kesu::data::SpeicherSteuerFall fall;
    fall.setzeFeld("6000101", 1, 5, "5");
    EXPECT_TRUE(kesu::kesubasis::checkSummeNichtAngegeben(fall, "6000200", FeldSchluesselListe("6000101"), 1, 1, 4));
    // Both row limits are inclusive: the entry in row 5 is missed by 1 to 4 but found by 5 to 5,
    // where the missing sum gives false.
    EXPECT_FALSE(kesu::kesubasis::checkSummeNichtAngegeben(fall, "6000200", FeldSchluesselListe("6000101"), 1, 5, 5));
}

}  // namespace
