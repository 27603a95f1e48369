/*
 * Tests two membership checks for numeric codes and two character checks for texts, each from a
 * table of named cases. The character checks answer through their return value and also through a
 * code passed by reference, so both are compared.
 */
#include "checks/Codepruefungen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace checkORLU;

// The sets overlap without being equal: 92 belongs to B alone, 99 to both, and 38 is a gap between
// the ends of A. A flag of 1 or -1 refuses even a code that is in the set.
TEST(CodepruefungenTest, CodeSetsAcceptTheirCodesOnlyWithFlagZero) {
    struct Fall {
        const char* name;
        int32_t code;
        int32_t flag;
        bool inA;
        bool inB;
    };
    const std::vector<Fall> faelle = {
        {"first code of A", 31, 0, true, false},  {"last code of A", 91, 0, true, false},
        {"gap in A", 38, 0, false, false},       {"first code of B", 20, 0, false, true},
        {"92 only in B", 92, 0, false, true},    {"99 in both", 99, 0, true, true},
        {"flag set refuses", 31, 1, false, false}, {"flag set refuses B", 20, -1, false, false},
        {"zero", 0, 0, false, false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(gehoertZuCodesatzA(f.code, f.flag), f.inA) << f.name;
        EXPECT_EQ(gehoertZuCodesatzB(f.code, f.flag), f.inB) << f.name;
    }
}

TEST(CodepruefungenTest, CharacterTestsSetTheirCodeOnlyWhenFailing) {
    struct Fall {
        const char* name;
        std::string text;
        bool nurZiffern;
        bool mitZiffer;
    };
    const std::vector<Fall> faelle = {
        {"digits point minus", "12.5-", true, true},
        {"blank allowed", "1 000", true, true},
        {"empty text", "", true, false},
        {"comma is foreign", "12,5", false, true},
        {"letters only", "abc", false, false},
        {"points and minus without digit", ".-", true, false},
    };
    for (const Fall& f : faelle) {
        // The functions write the code only on failure, so it has to start at 0 for a passing text
        // to show 0.
        int32_t code = 0;
        EXPECT_EQ(nurZiffernPunktMinus(f.text, code), f.nurZiffern) << f.name;
        EXPECT_EQ(code, f.nurZiffern ? 0 : 31) << f.name;
        // Without this reset "12,5" would carry the 31 of the first check into the second, which
        // passes and leaves the code alone.
        code = 0;
        EXPECT_EQ(enthaeltZiffer(f.text, code), f.mitZiffer) << f.name;
        // 32 instead of 31 tells the caller which of the two checks failed.
        EXPECT_EQ(code, f.mitZiffer ? 0 : 32) << f.name;
    }
}

}  // namespace
