// The four-letter name code of the Ordnungsbegriff.
#include <gtest/gtest.h>

#include "checks/Namenskuerzel.h"

namespace {

struct Fall {
    const char* name;
    int n;
    const char* erwartet;
};

const Fall kFaelle[] = {
    {"Schmidt GmbH", 4, "YMDT"},     // stop word, blanks, SCH -> Y, consonants
    {"Bauer", 4, "BREU"},            // consonants, then vowels from the end
    {"Au", 4, "XXUA"},               // vowels only, X in front
    {"", 4, "XXXX"},
    {"Dr. Maier-Lang", 4, "MRLN"},   // "DR." then blank and "-" removed
    {"Union", 4, "XXNO"},            // "UNI" also cuts longer words
    {"Meyer GmbH & Co KG", 4, "MYRC"},  // "GMBH" breaks up "GMBH & CO KG"; "KG" goes on its own
    {"M\xFCller & S\xF6hne AG", 4, "MLLR"},
    {"Bach", 2, "BC"},
    {"Bach", 6, "XXBCHA"},
};

TEST(Namenskuerzel, BuildsTheCodeOfTheName) {
    for (const Fall& fall : kFaelle) {
        EXPECT_EQ(checkORLU::bildeNamenskuerzel(fall.name, fall.n), fall.erwartet) << fall.name << ", " << fall.n;
    }
}

}  // namespace
