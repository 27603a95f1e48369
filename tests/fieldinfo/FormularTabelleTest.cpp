/*
 * Queries the table of forms, which has two forms for each of the years 2008 to 2010, all under
 * sub-type 77. The first tests check lookups by sort id and by sub-type and what comes back when
 * nothing fits: a default form, an empty list, an empty text or false. They share one table, built
 * on first use. The later tests use a fixture that records log lines and show which methods trace
 * their entry and exit, and how nested calls appear.
 */
#include "fieldinfo/FormularTabelle.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/AufzeichnenderLogger.h"

namespace checkORLU {
namespace {

using kesu::kesuplugin::Unterfallart;
using kesu::kesuplugin::Veranlagungszeitraum;

Veranlagungszeitraum vz(int32_t jahr) { return Veranlagungszeitraum(jahr, "YYYY"); }

// Reduces forms to their names and keeps the order, so one comparison covers both content and
// sequence.
std::vector<std::string> namen(const std::vector<Formular>& formulare) {
    std::vector<std::string> ergebnis;
    for (const Formular& formular : formulare) ergebnis.push_back(formular.getVordruckName());
    return ergebnis;
}

// The static is built on the first call and then kept until the program ends. Its construction
// writes trace lines, which is why the trace fixture below has to call this function before it
// records.
const FormularTabelle& tabelle() {
    static const FormularTabelle instanz;
    return instanz;
}

TEST(FormularTabelle, FindByJahrAndSortId) {
    struct Fall {
        const char* name;
        int32_t jahr;
        uint32_t sortId;
        int32_t erwartetesJahr;
        uint32_t erwarteteSortId;
        std::string erwarteterName;
    };
    // A search without a match is not an error: the caller gets a form with year 0, sort id 0 and
    // no name, and has to recognise it by these values.
    const std::vector<Fall> faelle = {
        {"ORLU form of 2009", 2009, 77002, 2009, 77002, "ORLU"},
        {"main form of 2008", 2008, 77001, 2008, 77001, "ESt1A"},
        {"unknown sort id gives the default form", 2009, 77003, 0, 0, ""},
        {"unsupported year gives the default form", 2011, 77001, 0, 0, ""},
    };
    for (const Fall& fall : faelle) {
        const Formular formular = tabelle().findByJahrAndSortId(vz(fall.jahr), fall.sortId);
        EXPECT_EQ(formular.Jahr, fall.erwartetesJahr) << fall.name;
        EXPECT_EQ(formular.sortId, fall.erwarteteSortId) << fall.name;
        EXPECT_EQ(formular.getVordruckName(), fall.erwarteterName) << fall.name;
    }
}

TEST(FormularTabelle, FoundFormCarriesTheRowValues) {
    // Sub-type and extra values are not part of the search, so they can only come from the row
    // that was found.
    const Formular formular = tabelle().findByJahrAndSortId(vz(2009), 77002);
    EXPECT_EQ(formular.unterfallArt, 77);
    EXPECT_EQ(formular.zusatzwert1, 1u);
    EXPECT_EQ(formular.zusatzwert2, 0u);
}

TEST(FormularTabelle, FindByJahrAndUnterfallArt) {
    struct Fall {
        const char* name;
        int32_t jahr;
        Unterfallart unterfallart;
        std::vector<std::string> formulare;
    };
    // Sub-types are matched by number: the text "77" finds the same forms as the number 77, while
    // a text that is no number finds none and raises no error.
    const std::vector<Fall> faelle = {
        {"both forms of 2010 in row order", 2010, Unterfallart(77), {"ESt1A", "ORLU"}},
        {"sub-type given as numeric text matches", 2008, Unterfallart("77"), {"ESt1A", "ORLU"}},
        {"other sub-type", 2010, Unterfallart(78), {}},
        {"non-numeric sub-type matches none", 2010, Unterfallart("ORLU"), {}},
        {"unsupported year", 2007, Unterfallart(77), {}},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(namen(tabelle().findByJahrAndUnterfallArt(vz(fall.jahr), fall.unterfallart)), fall.formulare)
            << fall.name;
    }
}

TEST(FormularTabelle, SupportsTheOneSubType77) {
    // The result is a set, so the 77 that stands in all six rows, two forms in each of three
    // years, appears once.
    const std::set<Unterfallart> arten = tabelle().getSupportedUnterfallArten();
    ASSERT_EQ(arten.size(), 1u);
    EXPECT_EQ(arten.begin()->getCode(), 77);
}

TEST(FormularTabelle, SupportedPeriodsRepeatAYearPerForm) {
    struct Fall {
        const char* name;
        Unterfallart unterfallart;
        std::vector<int32_t> jahre;
    };
    // One entry per row, not per year: two forms in 2008 give 2008 twice. Callers that need
    // distinct years must remove the repeats themselves.
    const std::vector<Fall> faelle = {
        {"sub-type 77, two forms a year", Unterfallart(77), {2008, 2008, 2009, 2009, 2010, 2010}},
        {"other sub-type", Unterfallart(76), {}},
        {"non-numeric sub-type", Unterfallart("abc"), {}},
    };
    for (const Fall& fall : faelle) {
        std::vector<int32_t> jahre;
        for (const Veranlagungszeitraum& zeitraum : tabelle().getSupportedVeranlagungszeitraeume(fall.unterfallart)) {
            // A "YYYY" period of a plain year: valid, of the year kind, its text the year.
            EXPECT_FALSE(zeitraum.isUngueltig()) << fall.name;
            EXPECT_EQ(zeitraum.getArt(), 0) << fall.name;
            EXPECT_EQ(zeitraum.getText(), std::to_string(zeitraum.getJahr())) << fall.name;
            jahre.push_back(zeitraum.getJahr());
        }
        EXPECT_EQ(jahre, fall.jahre) << fall.name;
    }
}

TEST(FormularTabelle, ChecksForSubTypeAndYear) {
    struct Fall {
        const char* name;
        int32_t jahr;
        Unterfallart unterfallart;
        bool inJahr;
        bool irgendwann;
    };
    // The middle case separates the two checks: 77 has no form in 2005, so the check with the year
    // says false, while the one without it says true.
    const std::vector<Fall> faelle = {
        {"supported sub-type and year", 2009, Unterfallart(77), true, true},
        {"supported sub-type, other year", 2005, Unterfallart(77), false, true},
        {"other sub-type", 2009, Unterfallart(78), false, false},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(tabelle().checkByJahrAndUnterfallArt(vz(fall.jahr), fall.unterfallart), fall.inJahr) << fall.name;
        EXPECT_EQ(tabelle().checkByUnterfallArt(fall.unterfallart), fall.irgendwann) << fall.name;
    }
}

TEST(FormularTabelle, FindVordruckNameByJahrAndSortId) {
    struct Fall {
        const char* name;
        int32_t jahr;
        uint32_t sortId;
        std::string vordruckName;
    };
    // For 2011 no form is found, and the empty text is the name of the default form.
    const std::vector<Fall> faelle = {
        {"main form of 2008", 2008, 77001, "ESt1A"},
        {"ORLU form of 2010", 2010, 77002, "ORLU"},
        {"unsupported year gives the empty text", 2011, 77001, ""},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(tabelle().findVordruckNameByJahrAndSortId(vz(fall.jahr), fall.sortId), fall.vordruckName)
            << fall.name;
    }
}

// Gives each trace test a recording logger of its own and the already built shared table.
// GoogleTest makes a new fixture object for every test, so no lines carry over from one test to
// another.
class FormularTabelleTrace : public ::testing::Test {
protected:

    // Returns the recorded texts in order and checks on the way that each line has trace level. A
    // wrong level marks the calling test as failed but does not stop it, so the comparison of
    // texts still runs.
    std::vector<std::string> zeilen() const {
        std::vector<std::string> ergebnis;
        for (const auto& zeile : logger.zeilen()) {
            EXPECT_EQ(zeile.level, KESU_LOG_TRACE) << zeile.text;
            ergebnis.push_back(zeile.text);
        }
        return ergebnis;
    }

    // Built before the logger starts to record, so that the shared table's
    // construction lines never land in the lines of whichever test runs first.
    const FormularTabelle& geteilteTabelle = tabelle();
    // Has to stay declared after the table reference, because members are initialised in the order
    // of their declaration and not in that of any initialiser list.
    orlutest::AufzeichnenderLogger logger;
};

TEST_F(FormularTabelleTrace, ConstructionAndDestructionAreTraced) {
    { const FormularTabelle lokal; }
    // The table above lives only inside its braces, so its destructor has already written its two
    // lines when they are read. Lines of the shared table would make this list longer.
    const std::vector<std::string> erwartet = {
        "{{ Einstieg >>checkORLU::FormularTabelle::FormularTabelle<< ",
        "}} Ausstieg >>checkORLU::FormularTabelle::FormularTabelle<< ",
        "{{ Einstieg >>checkORLU::FormularTabelle::~FormularTabelle<< ",
        "}} Ausstieg >>checkORLU::FormularTabelle::~FormularTabelle<< ",
    };
    EXPECT_EQ(zeilen(), erwartet);
}

TEST_F(FormularTabelleTrace, NameLookupAlsoTracesTheFormLookup) {
    tabelle().findVordruckNameByJahrAndSortId(vz(2008), 77001);
    // The inner pair lies inside the outer one because the name lookup calls findByJahrAndSortId
    // and is still running when that returns. Replacing the call with a search of its own would
    // change this trace.
    const std::vector<std::string> erwartet = {
        "{{ Einstieg >>checkORLU::FormularTabelle::findVordruckNameByJahrAndSortId<< ",
        "{{ Einstieg >>checkORLU::FormularTabelle::findByJahrAndSortId<< ",
        "}} Ausstieg >>checkORLU::FormularTabelle::findByJahrAndSortId<< ",
        "}} Ausstieg >>checkORLU::FormularTabelle::findVordruckNameByJahrAndSortId<< ",
    };
    EXPECT_EQ(zeilen(), erwartet);
}

TEST_F(FormularTabelleTrace, EachLookupTracesItsOwnName) {
    using Aufruf = void (*)();
    struct Fall {
        std::string name;
        Aufruf aufruf;
    };
    // Lambdas without captures convert to plain function pointers. They can still reach the table
    // because tabelle() is a free function and not a member of the fixture.
    const std::vector<Fall> faelle = {
        {"findByJahrAndSortId", [] { tabelle().findByJahrAndSortId(vz(2008), 77001); }},
        {"findByJahrAndUnterfallArt", [] { tabelle().findByJahrAndUnterfallArt(vz(2008), Unterfallart(77)); }},
        {"getSupportedVeranlagungszeitraeume", [] { tabelle().getSupportedVeranlagungszeitraeume(Unterfallart(77)); }},
        {"checkByJahrAndUnterfallArt", [] { tabelle().checkByJahrAndUnterfallArt(vz(2008), Unterfallart(77)); }},
        {"checkByUnterfallArt", [] { tabelle().checkByUnterfallArt(Unterfallart(77)); }},
    };
    for (const Fall& fall : faelle) {
        // All cases share the fixture's logger, so the lines of the previous case must go before
        // the next call.
        logger.clear();
        fall.aufruf();
        // The case name is both the label and part of the expected text, so it must be spelled
        // exactly like the method. Each of these methods writes just its own pair, which means
        // that none of them calls another traced method.
        const std::string name = "checkORLU::FormularTabelle::" + fall.name;
        const std::vector<std::string> erwartet = {"{{ Einstieg >>" + name + "<< ", "}} Ausstieg >>" + name + "<< "};
        EXPECT_EQ(zeilen(), erwartet) << fall.name;
    }
}

TEST_F(FormularTabelleTrace, SupportedSubTypesAreNotTraced) {
    // This method is the exception among the lookups and writes nothing. The check depends on the
    // fixture having built the shared table beforehand, since its construction lines would
    // otherwise be recorded here.
    tabelle().getSupportedUnterfallArten();
    EXPECT_TRUE(logger.zeilen().empty());
}

}  // namespace
}  // namespace checkORLU
