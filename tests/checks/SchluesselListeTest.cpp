/*
 * Checks that setzeListe drops the old keys and takes over the first texts given, and that it
 * throws when there are too few.
 */
#include "checks/SchluesselListe.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using checkORLU::SchluesselListe;
using checkORLU::setzeListe;

struct ListenFall {
    const char* name;
    // The last index, not a count: 1 takes two texts, 0 takes one and a negative value none.
    int32_t n;
    std::vector<std::string> texte;
    SchluesselListe erwartet;
};

TEST(SchluesselListeTest, SetzeListeReplacesTheListWithTheFirstNPlusOneTexts) {
    const std::vector<ListenFall> faelle = {
        {"two keys in order", 1, {"6000101", "6000301"}, {"6000101", "6000301"}},
        {"n zero takes one text", 0, {"6000101", "6000301"}, {"6000101"}},
        {"negative n leaves the list empty", -1, {"6000101"}, {}},
        {"negative n with no texts", -5, {}, {}},
    };
    for (const ListenFall& fall : faelle) {
        // Three old keys, more than any case sets, so a leftover would show.
        SchluesselListe liste{"alt1", "alt2", "alt3"};
        setzeListe(liste, fall.n, fall.texte);
        EXPECT_EQ(liste, fall.erwartet) << fall.name;
    }
}

TEST(SchluesselListeTest, SetzeListeRefusesFewerTextsThanAnnounced) {
    SchluesselListe liste{"alt"};
    // An n of 2 asks for three texts, but only two are given.
    EXPECT_THROW(setzeListe(liste, 2, {"6000101", "6000301"}), std::invalid_argument);
}

}  // namespace
