/*
 * Checks the German text order used for selection lists and the set built on it. The comparator is
 * asked in both directions for each pair, because only two negative answers show that texts are
 * equivalent. The set relies on that same equivalence to drop duplicates. The texts are
 * single-byte strings with umlauts written as hex escapes.
 */
#include "kesu/data/AuswahllistenInformation.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using kesu::data::GermanLexOrderCompare;

TEST(GermanLexOrderCompare, Cases) {
    struct Fall {
        const char* name;
        std::string a;
        std::string b;
        bool aVorB;
        bool bVorA;
    };
    // Some literals are split because a hex escape would swallow a following "e" or "f" as another
    // digit. An umlaut compares as two letters: "\xE4" "f" counts as "aef", which comes after "ad"
    // because e follows d.
    const std::vector<Fall> faelle = {
        {"umlaut equals its two-letter spelling", "M\xFCller", "Mueller", false, false},
        {"capital umlaut too", "\xC4pfel", "aepfel", false, false},
        {"o umlaut", "\xF6l", "oel", false, false},
        {"sharp s equals ss", "Stra\xDF" "e", "strasse", false, false},
        {"case does not count", "ABC", "abc", false, false},
        {"a text is not before itself", "abc", "abc", false, false},
        {"the first differing character decides", "abc", "abd", true, false},
        {"a prefix comes first", "abc", "abcd", true, false},
        {"the empty text comes first", "", "a", true, false},
        {"the umlaut's second letter compares on", "\xE4" "f", "ad", false, true},
        {"star equals z", "*", "z", false, false},
        {"star after every other letter", "y", "*", true, false},
        {"upper bytes before ASCII", "\xE9", "a", true, false},
        {"upper bytes before control characters", "\xA0", "\x01", true, false},
        {"digits before letters", "9", "a", true, false},
    };
    const GermanLexOrderCompare vor;
    for (const Fall& fall : faelle) {
        EXPECT_EQ(vor(fall.a, fall.b), fall.aVorB) << fall.name;
        EXPECT_EQ(vor(fall.b, fall.a), fall.bVorA) << fall.name;
    }
}

TEST(AuswahllistenInformation, SetKeepsOneOfEquivalentTexts) {
    kesu::data::AuswahllistenInformation::WerteMenge werte;
    // Insertion order decides which spelling survives: the umlaut form goes in first, so the later
    // "Mueller" is dropped.
    for (const char* text : {"Zebra", "M\xFCller", "Mueller", "\xC4pfel", "birne"}) werte.insert(text);
    kesu::data::AuswahllistenInformation liste;
    liste.setFeldName("6000013");
    liste.setEnumerationSet(werte);
    EXPECT_EQ(liste.getFeldName(), "6000013");
    EXPECT_EQ(std::vector<std::string>(liste.getEnumerationSet().begin(), liste.getEnumerationSet().end()),
              (std::vector<std::string>{"\xC4pfel", "birne", "M\xFCller", "Zebra"}));
}

}  // namespace
