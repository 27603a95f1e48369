/*
 * Checks a date with its time of day down to the millisecond: reading it from German text,
 * ordering, formatting, moving it by calendar units and taking the distance of two dates.
 * Comparison works on one number, the total in milliseconds, so dates with different stored fields
 * can be equal. Many results are therefore compared as text through full, which shows the fields
 * themselves. add and subtract are checked against fixed results and against each other.
 */
#include "base/KesuDate.h"

#include <cstdint>
#include <limits>

#include <boost/lexical_cast.hpp>
#include <boost/numeric/conversion/cast.hpp>
#include <gtest/gtest.h>

#include "Cases.h"
#include "DatePrinting.h"
#include "GlobalLocale.h"

namespace kesu::util {
namespace {

using testing::expectAll;
using testing::expectEachThrows;

std::string full(const KesuDate& date) { return date.format("%F %T.%X"); }

class KesuDateInLocale : public testing::InLocale {};
KESU_INSTANTIATE_IN_LOCALES(KesuDateInLocale);

TEST_P(KesuDateInLocale, FromText) {
    // Day, month and time parts may have one digit. A time, if given, needs all three parts, so
    // "12:34" is refused further down.
    expectAll<std::string>({
        {"date only is midnight", full(KesuDate("1.7.2009")), "01.07.2009 00:00:00.000"},
        {"with leading zeros", full(KesuDate("01.07.2009")), "01.07.2009 00:00:00.000"},
        {"with time", full(KesuDate("1.7.2009 12:34:56")), "01.07.2009 12:34:56.000"},
        {"short time parts", full(KesuDate("1.7.2009 1:2:3")), "01.07.2009 01:02:03.000"},
        {"a blank without time is midnight", full(KesuDate("1.7.2009 ")), "01.07.2009 00:00:00.000"},
    });
    // The range of the month is not checked on reading: 13 is stored as it is and resolved when
    // the date is compared or moved.
    EXPECT_EQ(KesuDate("1.13.2009").getMonth(), 13);
    // A German digit grouping in a part is no integer either.
    expectEachThrows<boost::bad_lexical_cast>({"1.7.", "2009-07-01", "", "1.7.2009 12:34", "1.7.2009  1:2:3", "x.7.2009",
                                               "1.7.2.009", "1.7.2009 12:1.000:00"},
                                              [](const std::string& t) { KesuDate date(t); }, "KesuDate");
}

TEST(KesuDate, ComparisonsByTotalMilliseconds) {
    const KesuDate midnight("1.7.2009");
    const KesuDate noon("1.7.2009 12:00:00");
    KesuDate hostTime(noon);
    hostTime.setMs(1);
    // Month 13 rolls over into the next year, so 1.13.2009 equals 1.1.2010. The two extreme years
    // show that a total too large for 64 bits keeps its order instead of wrapping round to the
    // other sign.
    expectAll<bool>({
        {"time of day counts", midnight < noon, true},
        {"year end before new year", KesuDate("31.12.2009") < KesuDate("1.1.2010"), true},
        {"month 13 is the next January", KesuDate("1.13.2009") == KesuDate("1.1.2010"), true},
        {"milliseconds count", noon < hostTime, true},
        {"not equal", noon != midnight, true},
        {"later or equal", noon >= noon, true},
        {"later", midnight > noon, false},
        {"earlier or equal", hostTime <= noon, false},
        {"the largest year is later", KesuDate("1.1.2147483647") > KesuDate("1.1.2009"), true},
        {"the smallest year is earlier", KesuDate("1.1.-2147483648") < KesuDate("1.1.2009"), true},
    });
    // 733589 is the day number of 1.7.2009 in this count, and noon adds 43200000 ms. The int64_t
    // factor keeps the product, 63382089600000, from overflowing 32 bits.
    EXPECT_EQ(noon.totalMs(), 733589 * int64_t{86400000} + 12 * 3600000);
    EXPECT_EQ(KesuDate("1.1.2147483647").totalMs(), std::numeric_limits<int64_t>::max())
        << "a total beyond the 64-bit range saturates";
}

TEST(KesuDate, FormatCodes) {
    KesuDate date("1.7.2009 08:05:03");
    date.setMs(5);
    // %c puts the time before the date, and %D cuts the year to two digits. The last row has three
    // codes in one format, so the text filled in for one must survive the work on the others.
    expectAll<std::string>({
        {"header date", date.format("%Y%m%d"), "20090701"},
        {"header time", date.format("%H%M%S"), "080503"},
        {"date and time", date.format("%c"), "08:05:03 01.07.2009"},
        {"date and time text", date.dateTimeText(), "08:05:03 01.07.2009"},
        {"short date", date.format("%D"), "01.07.09"},
        {"month without zero", date.format("%e"), "7"},
        {"century", date.format("%C"), "20"},
        {"milliseconds", date.format("%X"), "005"},
        {"codes of all three steps", date.format("%c|%R|%F"), "08:05:03 01.07.2009|08:05|01.07.2009"},
    });
}

TEST(KesuDate, DayOperatorsMoveTheDateOnly) {
    const KesuDate date("31.12.2009 23:59:59");
    // The day carries over the year end while 23:59:59 stays. 2009 has 365 days, so going back 365
    // ends on the same day of 2008.
    EXPECT_EQ(full(date + 1), "01.01.2010 23:59:59.000");
    EXPECT_EQ(full(date - 365), "31.12.2008 23:59:59.000");
}

TEST(KesuDate, CalendarArithmetic) {
    // Years and months are added first and the day is cut to the length of the month reached; days
    // follow, then the time with its carry. From 28.2.2009 23:59:59, one year and two months give
    // 28.4.2010, three days 1.5.2010, and one second 2.5.2010 00:00:00. Days first would end on
    // 4.5.2010.
    const struct {
        const char* name;
        const char* start;
        int32_t years, months, days, hours, minutes, seconds, ms;
        const char* added;
    } cases[] = {
        {"one month from the end of January", "31.1.2009 10:00:00", 0, 1, 0, 0, 0, 0, 0, "28.02.2009 10:00:00.000"},
        {"one month into a leap February", "31.1.2008", 0, 1, 0, 0, 0, 0, 0, "29.02.2008 00:00:00.000"},
        {"one year from a leap day", "29.2.2008", 1, 0, 0, 0, 0, 0, 0, "28.02.2009 00:00:00.000"},
        {"months then days", "15.3.2009", 0, 1, 20, 0, 0, 0, 0, "05.05.2009 00:00:00.000"},
        {"thirteen months", "15.1.2009", 0, 13, 0, 0, 0, 0, 0, "15.02.2010 00:00:00.000"},
        {"negative months", "31.3.2009", 0, -1, 0, 0, 0, 0, 0, "28.02.2009 00:00:00.000"},
        {"negative months into the year before", "15.1.2009", 0, -13, 0, 0, 0, 0, 0, "15.12.2007 00:00:00.000"},
        {"hours carry into the next year", "31.12.2009 23:00:00", 0, 0, 0, 2, 0, 0, 0, "01.01.2010 01:00:00.000"},
        {"ninety minutes", "1.7.2009 10:00:00", 0, 0, 0, 0, 90, 0, 0, "01.07.2009 11:30:00.000"},
        {"everything at once", "28.2.2009 23:59:59", 1, 2, 3, 0, 0, 1, 0, "02.05.2010 00:00:00.000"},
        {"a stored month 13 counts as January", "10.13.2009", 0, 1, 0, 0, 0, 0, 0, "10.02.2010 00:00:00.000"},
    };
    for (const auto& c : cases) {
        KesuDate date(c.start);
        date.add(c.years, c.months, c.days, c.hours, c.minutes, c.seconds, c.ms);
        EXPECT_EQ(full(date), c.added) << c.name;
    }
    KesuDate back("1.1.2010 01:00:00");
    back.subtract(0, 0, 0, 2, 0, 0, 0);
    EXPECT_EQ(full(back), "31.12.2009 23:00:00.000") << "a later time borrows a day";
}

TEST(KesuDate, SubtractUndoesAddWhereTheCalendarAllows) {
    // No start and offset here reach beyond the end of a month, where a day is cut off.
    const char* const starts[] = {"15.3.2009 10:00:00", "10.12.2009 23:30:00", "1.1.2008 00:00:00", "28.2.2009 12:00:00"};
    // The values stand in the order of add's parameters, years first and milliseconds last. The
    // first row needs subtract to go backwards: 15.3. plus a month and 20 days is 5.5.; taking the
    // days off first gives 15.4. and then 15.3., while months first would give 16.3.
    const int32_t offsets[][7] = {
        {0, 1, 20, 0, 0, 0, 0}, {0, 0, 0, 2, 0, 0, 0}, {1, 2, 3, 4, 5, 6, 7}, {0, 0, 400, 0, 0, 0, 0},
        {0, 0, 0, 0, 90, 0, 0}, {0, 0, 1, 25, 0, 0, 0}, {2, 0, 0, 0, 0, 0, 999},
    };
    for (const char* start : starts) {
        for (const auto& o : offsets) {
            KesuDate date(start);
            date.add(o[0], o[1], o[2], o[3], o[4], o[5], o[6]);
            date.subtract(o[0], o[1], o[2], o[3], o[4], o[5], o[6]);
            EXPECT_EQ(date, KesuDate(start)) << start << " plus and minus " << o[0] << "y " << o[1] << "m " << o[2]
                                             << "d " << o[3] << ":" << o[4] << ":" << o[5] << "." << o[6];
        }
    }
}

TEST(KesuDate, Difference) {
    // The parts describe the distance without a sign, and notNegative tells the direction:
    // 12:00:00 and 08:30:15 are 3:29:45 apart in either order. Equal dates count as not negative.
    const struct {
        const char* name;
        const char* from;
        const char* to;
        bool notNegative;
        int32_t days, hours, minutes, seconds;
    } cases[] = {
        {"same day", "1.7.2009 12:00:00", "1.7.2009 08:30:15", true, 0, 3, 29, 45},
        {"same day reversed", "1.7.2009 08:30:15", "1.7.2009 12:00:00", false, 0, 3, 29, 45},
        {"across midnight", "2.7.2009 00:00:00", "1.7.2009 23:00:00", true, 0, 1, 0, 0},
        {"across midnight reversed", "1.7.2009 23:00:00", "2.7.2009 00:00:00", false, 0, 1, 0, 0},
        {"whole days", "3.7.2009", "1.7.2009", true, 2, 0, 0, 0},
        {"whole days reversed", "1.7.2009", "3.7.2009", false, 2, 0, 0, 0},
        {"equal", "1.7.2009", "1.7.2009", true, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const DateDifference d = KesuDate(c.from).difference(KesuDate(c.to));
        EXPECT_EQ(d.notNegative, c.notNegative) << c.name;
        EXPECT_EQ(d.days, c.days) << c.name;
        EXPECT_EQ(d.hours, c.hours) << c.name;
        EXPECT_EQ(d.minutes, c.minutes) << c.name;
        EXPECT_EQ(d.seconds, c.seconds) << c.name;
        EXPECT_EQ(d.milliseconds, 0) << c.name;
    }
    KesuDate withMs("1.7.2009");
    withMs.setMs(250);
    EXPECT_EQ(withMs.difference(KesuDate("1.7.2009")).milliseconds, 250);
    // The two years are some 780 billion days apart, far beyond int32_t. The overflow is a
    // positive one in either order, so a caller must be ready for this exception with dates far
    // apart.
    EXPECT_THROW(KesuDate("1.1.2147483647").difference(KesuDate("1.1.1")), boost::numeric::positive_overflow);
    EXPECT_THROW(KesuDate("1.1.1").difference(KesuDate("1.1.2147483647")), boost::numeric::positive_overflow)
        << "the day count is taken of the distance";
}

TEST(KesuDate, CompactDateTime) {
    // The start has no field at 0, so a value the parser leaves behind would show, milliseconds
    // included.
    KesuDate date("2.3.2004 05:06:07");
    date.setMs(8);
    EXPECT_TRUE(parseCompactDateTime("20090701123456", date));
    EXPECT_EQ(full(date), "01.07.2009 12:34:56.000");
    // The year alone is enough for success. Month and day then become 0, which is no calendar
    // date, so true does not promise a complete one.
    EXPECT_TRUE(parseCompactDateTime("2009", date));
    EXPECT_EQ(full(date), "00.00.2009 00:00:00.000") << "fields not read become 0";
    EXPECT_TRUE(parseCompactDateTime(" 2009 7 1", date));
    EXPECT_EQ(full(date), "01.07.2009 00:00:00.000") << "white space before each field";
    const KesuDate before = date;
    // Failure here means that not even the year could be read; the caller's date then keeps its
    // old value.
    for (const char* unreadable : {"", "   ", "abc", "x2009"}) {
        EXPECT_FALSE(parseCompactDateTime(unreadable, date)) << "'" << unreadable << "'";
        EXPECT_EQ(full(date), full(before)) << "'" << unreadable << "' leaves the date unchanged";
    }
}

}  // namespace
}  // namespace kesu::util
