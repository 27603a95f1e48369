/*
 * Checks how a nationwide tax number of thirteen characters is rearranged into the form of a
 * Bundesland. The leading digits select the layout, the fifth character is dropped, and the rest
 * is cut into groups with slashes or blanks between them. One table has a row for each layout, the
 * others cover the Saarland variants and short or malformed input. A number whose prefix is not
 * known gives an empty text, not an error.
 */
#include "base/Steuernummer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace kesu::pluginbasis::common {
namespace {

struct Fall {
    const char* name;
    std::string nummer;
    std::string landesformat;
};

// Prints the name of the row on failure, since all rows fail at the same line. The length limit is
// checked for malformed input too; the longest layouts reach it exactly, as 3 + 1 + 3 + 1 + 5 =
// 13.
void expectLandesformate(const std::vector<Fall>& faelle) {
    for (const Fall& fall : faelle) {
        const std::string result = steuernummerLandesformat(fall.nummer);
        EXPECT_EQ(result, fall.landesformat) << fall.name;
        EXPECT_LE(result.size(), 13u) << fall.name << ": never longer than the nationwide form";
    }
}

TEST(Steuernummer, LandesformatOfEveryBundesland) {
    // Some layouts start with a digit of the prefix: 9181012345673 gives 181, then 123 and 45673
    // after the dropped 0. Others start after it, as 1127... gives 27. Hessen puts a 0 in front of
    // its two digits, and Nordrhein-Westfalen groups the last eight digits as four and four.
    expectLandesformate({
        {"Baden-Wuertemberg", "2893081508152", "93815/08152"},
        {"Bayern 91", "9181012345673", "181/123/45673"},
        {"Bayern 92", "9281012345673", "281/123/45673"},
        {"Berlin", "1127012345678", "27/123/45678"},
        {"Brandenburg", "3048012345678", "048/123/45678"},
        {"Bremen", "2475012345678", "75 123 45678"},
        {"Hamburg", "2275012345678", "75/123/45678"},
        {"Hessen", "2613012345678", "013 123 45678"},
        {"Mecklenburg-Vorpommern", "4079012345678", "079/123/45678"},
        {"Niedersachsen", "2324012345678", "24/123/45678"},
        {"Nordrhein-Westfalen 51", "5133012340567", "133/1234/0567"},
        {"Nordrhein-Westfalen 56", "5617012345678", "617/1234/5678"},
        {"Rheinland-Pfalz", "2722012345678", "22/123/45678"},
        {"Saarland with thirteen digits", "1010012345678", "010/123/45678"},
        {"Sachsen", "3201012345678", "201/123/45678"},
        {"Sachsen-Anhalt", "3101012345678", "101/123/45678"},
        {"Schleswig-Holstein", "2129012345678", "29/123/45678"},
        {"Thueringen", "4151012345678", "151/123/45678"},
    });
}

TEST(Steuernummer, SaarlandVariants) {
    // A digit in thirteenth place selects the form with three leading digits and slashes. Without
    // one, or with an underscore or blank there, the shorter form with blanks is used. Text past
    // thirteen characters is cut before this choice.
    expectLandesformate({
        {"twelve characters", "101001234567", "10 123 4567"},
        {"underscore in place of the check digit", "101001234567_", "10 123 4567"},
        {"blank in place of the check digit", "101001234567 ", "10 123 4567"},
        {"eleven characters", "10100123456", "10 123 456"},
        {"longer text with a thirteenth digit", "1010012345678X", "010/123/45678"},
        {"prefix only", "10", "  "},
    });
}

TEST(Steuernummer, ShortUnknownAndMalformedNumbers) {
    // Only the prefix is read as a number, from the first two characters, so a leading blank turns
    // 91 into 9. What follows is not checked for digits. Groups that are missing stay empty while
    // their separators remain, so "11" gives "//".
    expectLandesformate({
        {"federal office", "0512345678901", ""},
        {"letters give prefix 0", "AB12345678901", ""},
        {"unknown prefix", "9912345678901", ""},
        {"empty text", "", ""},
        {"one digit", "9", ""},
        {"a leading blank reads as prefix 9", " 9181012345673", ""},
        {"a sign reads as a negative prefix", "-5123", ""},
        {"only the first thirteen characters count", "28930815081529999", "93815/08152"},
        {"Baden-Wuertemberg, four characters", "2893", "93/"},
        {"Bayern, four characters", "9181", "181//"},
        {"Berlin, prefix only", "11", "//"},
        {"Hessen, five characters", "26130", "013  "},
        {"Nordrhein-Westfalen, eight characters", "51330123", "133/123/"},
        {"letters after the prefix are rearranged", "11ab0cdefghij", "ab/cde/fghij"},
    });
}

}  // namespace
}  // namespace kesu::pluginbasis::common
