// The formal check: upper-casing of 0200003 and, before 2008, the number
// texts by field format (the stand-in's data service knows 6000005 "C",
// 6000013 "U", 6000101 "P", 6000102 "%", 6000103 "R" and 6000104 "G", the
// last two with leading zeros kept).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/FormalePruefung.h"
#include "kesu/data/SpeicherSteuerFall.h"
#include "support/AufzeichnenderLogger.h"

namespace {

// One field value with its address, used both to fill the case and to state what it must hold
// afterwards.
struct Wert {
    const char* feldkennung;
    int32_t lfdNr;
    int32_t zeile;
    const char* wert;
};

struct Fall {
    const char* name;
    int32_t jahr;
    std::vector<Wert> vorher;
    // Checked address by address, so a field that has to stay unchanged must be listed here again.
    std::vector<Wert> nachher;
};

const std::vector<Fall>& faelle() {
    // With the year 2007 " +012,5" first loses blank and plus sign and then the leading zero,
    // which leaves "12,5". In 2002 the second step is left out and "012,5" remains. Fields that
    // keep leading zeros still lose blank and sign, so " +007" becomes "007". For 0200003 the
    // instances 2 and 3 and the rows 12 and 13 mark the two sides of the limits.
    static const std::vector<Fall> liste = {
        {"0200003 at instance 2, row 12 is upper-cased", 2009, {{"0200003", 2, 12, "abc"}},
         {{"0200003", 2, 12, "ABC"}}},
        {"0200003 at instance 3 stays", 2009, {{"0200003", 3, 1, "abc"}}, {{"0200003", 3, 1, "abc"}}},
        {"0200003 at row 13 stays", 2009, {{"0200003", 1, 13, "abc"}}, {{"0200003", 1, 13, "abc"}}},
        {"2010: number fields stay", 2010, {{"6000102", 1, 1, " +12,5"}, {"6000013", 1, 1, " 007 "}},
         {{"6000102", 1, 1, " +12,5"}, {"6000013", 1, 1, " 007 "}}},
        {"2007: signed number, then leading zeros", 2007, {{"6000102", 1, 1, " +012,5"}}, {{"6000102", 1, 1, "12,5"}}},
        {"2007: whole number", 2007, {{"6000013", 1, 1, " 007 "}}, {{"6000013", 1, 1, "7"}}},
        {"2007: leading zeros kept", 2007, {{"6000103", 1, 1, " +007"}, {"6000104", 1, 1, "007"}},
         {{"6000103", 1, 1, "007"}, {"6000104", 1, 1, "007"}}},
        {"2002: only the first normalisation", 2002, {{"6000101", 1, 1, " +012,5"}}, {{"6000101", 1, 1, "012,5"}}},
        {"2007: text field stays", 2007, {{"6000005", 1, 1, " 007 "}}, {{"6000005", 1, 1, " 007 "}}},
        {"2007: unknown field stays", 2007, {{"6999999", 1, 1, " 007 "}}, {{"6999999", 1, 1, " 007 "}}},
    };
    return liste;
}

// Each table row gets a case of its own, so no value from an earlier row can influence the result.
TEST(FormalePruefung, NormalisesAsTheYearAndFormatSay) {
    for (const Fall& fall : faelle()) {
        kesu::data::SpeicherSteuerFall steuerFall;
        for (const Wert& w : fall.vorher) steuerFall.setzeFeld(w.feldkennung, w.lfdNr, w.zeile, w.wert);
        const checkORLU::OrdnungsBegriffSatz satz;
        const kesu::kesuplugin::Veranlagungszeitraum zeitraum(fall.jahr, "YYYY");
        // The result is 0 in all these cases, whether or not a text was changed: normalising a
        // value does not count as an error.
        EXPECT_EQ(checkORLU::formalePlausipruefung(steuerFall, kesu::kesuplugin::Unterfallart(77), zeitraum, satz,
                                                   zeitraum.getText(), ""),
                  0)
            << fall.name;
        for (const Wert& w : fall.nachher) {
            EXPECT_EQ(steuerFall.wert(w.feldkennung, w.lfdNr, w.zeile), std::string(w.wert)) << fall.name;
        }
    }
}

// The text is upper-case already, yet it is written once more. Anyone who counts the writes of a
// run has to reckon with this one.
TEST(FormalePruefung, UpperCasingWritesBackEvenWhenUnchanged) {
    kesu::data::SpeicherSteuerFall steuerFall;
    steuerFall.setzeFeld("0200003", 1, 1, "ABC");
    const kesu::kesuplugin::Veranlagungszeitraum zeitraum(2009, "YYYY");
    checkORLU::formalePlausipruefung(steuerFall, kesu::kesuplugin::Unterfallart(77), zeitraum,
                                     checkORLU::OrdnungsBegriffSatz(), "2009", "");
    // Ends the test if nothing was written, so that element 0 is not read from an empty list.
    ASSERT_EQ(steuerFall.geschriebeneWerte().size(), 1u);
    EXPECT_EQ(steuerFall.geschriebeneWerte()[0].wert, "ABC");
}

TEST(FormalePruefung, LogsOneLinePerFieldOnlyBefore2008) {
    // The two years on either side of the limit, with the same fields, so the field lines can
    // differ only because of the year.
    for (int32_t jahr : {2007, 2008}) {
        kesu::data::SpeicherSteuerFall steuerFall;
        steuerFall.setzeFeld("6000013", 1, 1, "1");
        // A key without a known format is logged as well, although its text is not normalised.
        steuerFall.setzeFeld("6999999", 2, 1, "x");
        // Records level 1, where the entry and exit lines appear. It is created anew for each year
        // and after the case was filled, so it holds the lines of one check alone.
        orlutest::AufzeichnenderLogger logger({1});
        const kesu::kesuplugin::Veranlagungszeitraum zeitraum(jahr, "YYYY");
        checkORLU::formalePlausipruefung(steuerFall, kesu::kesuplugin::Unterfallart(77), zeitraum,
                                         checkORLU::OrdnungsBegriffSatz(), zeitraum.getText(), "");
        std::vector<std::string> zeilen;
        for (const auto& z : logger.zeilen()) zeilen.push_back(z.text);
        // The trailing blank belongs to the logged text and is compared with it.
        std::vector<std::string> erwartet = {"{{ Einstieg >>checkORLU::formalePlausipruefung<< "};
        // The field lines stand between entry and exit, in the order in which the fields were set.
        // For 2008 the two outer lines follow each other directly.
        if (jahr == 2007) {
            erwartet.push_back("Zeitraum:2007 Feldkennung: 6000013");
            erwartet.push_back("Zeitraum:2007 Feldkennung: 6999999");
        }
        erwartet.push_back("}} Ausstieg >>checkORLU::formalePlausipruefung<< ");
        EXPECT_EQ(zeilen, erwartet) << jahr;
    }
}

}  // namespace
