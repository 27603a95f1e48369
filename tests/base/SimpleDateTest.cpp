/*
 * Checks calendar dates through day arithmetic, comparison, formatting and parsing. Most cases are
 * rows of name, result and expected value given to expectAll, and results are compared as text so
 * that day, month and year are checked together. Moving a date goes through its day number, which
 * also turns month 13 into January of the next year. Parsing runs as a locale test because number
 * conversion can depend on the locale.
 */
#include "base/SimpleDate.h"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include "Cases.h"
#include "DatePrinting.h"
#include "GlobalLocale.h"
#include "base/Calendar.h"

namespace kesu::util {
namespace {

using testing::expectAll;
using testing::expectEachThrows;

TEST(SimpleDate, DayArithmetic) {
    expectAll<std::string>({
        {"end of January plus one day", (SimpleDate(2009, 1, 31) + 1).dateText(), "01.02.2009"},
        {"leap day", (SimpleDate(2008, 2, 28) + 1).dateText(), "29.02.2008"},
        {"new year", (SimpleDate(2008, 12, 31) + 1).dateText(), "01.01.2009"},
        {"back into February", (SimpleDate(2009, 3, 1) - 1).dateText(), "28.02.2009"},
        {"a year of days", (SimpleDate(2008, 1, 1) + 366).dateText(), "01.01.2009"},
        {"negative days", (SimpleDate(2009, 1, 1) + (-1)).dateText(), "31.12.2008"},
        {"month 13 normalised by moving", (SimpleDate(2009, 13, 1) + 0).dateText(), "01.01.2010"},
        {"date minus date is the day-number difference",
         (SimpleDate(2009, 7, 1) - SimpleDate(2009, 6, 30)).dateText(), "01.01.0001"},
    });
    // For December this asks for daysBeforeMonth(13, year), so that function must accept month 13
    // and give the days of the whole year. Moving by zero days converts to a day number and back,
    // and a leap and a common year are both covered.
    for (const int32_t year : {2008, 2009}) {
        for (int32_t month = 1; month <= 12; ++month) {
            const auto last = static_cast<int32_t>(daysBeforeMonth(month + 1, year) - daysBeforeMonth(month, year));
            SimpleDate date(year, month, last);
            date.addDays(0);
            EXPECT_EQ(date, SimpleDate(year, month, last)) << "last day of " << month << "/" << year;
            // Equality alone would not prove the conversion, because dates with different members
            // can be equal.
            EXPECT_EQ(date.getDay(), last);
        }
    }
    SimpleDate date(2009, 7, 1);
    const SimpleDate other(2008, 2, 29);
    EXPECT_EQ(date - other + other, date) << "adding the difference back restores the date";
    date += 30;
    // 30.01.0001 has day number 30, so subtracting it undoes the 30 days just added.
    date -= SimpleDate(1, 1, 30);
    EXPECT_EQ(date, SimpleDate(2009, 7, 1));
    EXPECT_EQ(SimpleDate(2008, 12, 31).dayOfYear(), 366);
    EXPECT_EQ(SimpleDate(1, 1, 1).dateMs(), kMsPerDay);
}

TEST(SimpleDate, Comparisons) {
    // Month 13 of 2009 equals January 2010 here without any move before it, so comparing member by
    // member would be wrong.
    expectAll<bool>({
        {"earlier", SimpleDate(2009, 12, 31) < SimpleDate(2010, 1, 1), true},
        {"month 13 equals January next year", SimpleDate(2009, 13, 1) == SimpleDate(2010, 1, 1), true},
        {"not equal", SimpleDate(2009, 1, 1) != SimpleDate(2009, 1, 2), true},
        {"later or equal", SimpleDate(2009, 1, 2) >= SimpleDate(2009, 1, 2), true},
        {"later", SimpleDate(2009, 1, 2) > SimpleDate(2009, 1, 2), false},
        {"earlier or equal", SimpleDate(2009, 1, 1) <= SimpleDate(2008, 12, 31), false},
    });
}

TEST(SimpleDate, FormatCodes) {
    const SimpleDate date(2009, 7, 1);
    // The codes differ from strftime: %e is the month, for example. A doubled percent sign is no
    // escape: in "%%Y" the first sign is copied and "%Y" is then read as the year.
    expectAll<std::string>({
        {"compact", date.format("%Y%m%d"), "20090701"},
        {"century", date.format("%C"), "20"},
        {"short year", date.format("%D"), "01.07.09"},
        {"month without zero", date.format("%e"), "7"},
        {"full date", date.format("%F"), "01.07.2009"},
        {"two-digit year", date.format("%y"), "09"},
        {"other percent sequences are copied", date.format("%%Y %Q"), "%2009 %Q"},
        {"year below 1000", SimpleDate(5, 1, 2).format("%Y"), "0005"},
        {"negative year keeps the minus", SimpleDate(-5, 1, 2).format("%Y"), "-0005"},
        {"long year is not shortened", SimpleDate(12345, 1, 2).dateText(), "02.01.12345"},
    });
}

class SimpleDateInLocale : public testing::InLocale {};
KESU_INSTANTIATE_IN_LOCALES(SimpleDateInLocale);

TEST_P(SimpleDateInLocale, ParseDate) {
    SimpleDate date(0, 0, 0);
    date.parseDate("1.7.2009");
    EXPECT_EQ(date.dateText(), "01.07.2009");
    date.parseDate("01.13.2009");
    EXPECT_EQ(date.getMonth(), 13) << "the month is stored unchecked";
    // Where the locale groups digits with dots, "2.009" could convert to 2009, yet it has to be
    // rejected.
    expectEachThrows<boost::bad_lexical_cast>({"1.7.", "2009-07-01", "1.7.2009.", " 1.7.2009", "", "1..2009", "1.7.2.009"},
                                              [](const std::string& t) { SimpleDate(0, 0, 0).parseDate(t); },
                                              "parseDate");
}

}  // namespace
}  // namespace kesu::util
