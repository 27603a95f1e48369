/*
 * Checks the lookup that turns a year given as text into a position: 2008 to 2010 give 0 to 2, and
 * the other texts tried here throw a std::logic_error whose message quotes the text unchanged.
 */
#include "fieldinfo/JahrIndex.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace checkORLU {
namespace {

TEST(JahrIndex, SupportedYearsMapToTheirPosition) {
    struct Fall {
        const char* name;
        std::string jahr;
        int32_t index;
    };
    const std::vector<Fall> faelle = {
        {"first supported year", "2008", 0},
        {"middle supported year", "2009", 1},
        {"last supported year", "2010", 2},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(getJahrIndex(fall.jahr), fall.index) << fall.name;
    }
}

TEST(JahrIndex, OtherTextsRaiseTheLogicErrorNamingTheText) {
    struct Fall {
        const char* name;
        std::string jahr;
        std::string meldung;
    };
    // The message puts one blank on either side of the text, so " 2008" shows two blanks before
    // the year. The umlaut is the single byte FC, as in Latin-1; a UTF-8 message would not compare
    // equal.
    const std::vector<Fall> faelle = {
        {"empty text gives two blanks in a row", "", "Jahr:  wird nicht unterst\xFC" "tzt!"},
        {"two-digit year is not completed", "08", "Jahr: 08 wird nicht unterst\xFC" "tzt!"},
        {"year before the range", "2007", "Jahr: 2007 wird nicht unterst\xFC" "tzt!"},
        {"year after the range", "2011", "Jahr: 2011 wird nicht unterst\xFC" "tzt!"},
        {"text is compared whole, not trimmed", " 2008", "Jahr:  2008 wird nicht unterst\xFC" "tzt!"},
        {"no prefix match", "20090", "Jahr: 20090 wird nicht unterst\xFC" "tzt!"},
    };
    for (const Fall& fall : faelle) {
        try {
            getJahrIndex(fall.jahr);
            // Reached only when the call returns normally; without it such a case would pass
            // unnoticed.
            ADD_FAILURE() << fall.name << ": no exception";
        } catch (const std::logic_error& fehler) {
            EXPECT_EQ(std::string(fehler.what()), fall.meldung) << fall.name;
        }
    }
}

}  // namespace
}  // namespace checkORLU
