/*
 * Pins down the calendar arithmetic: leap years, days before a month, the month of a day, and day
 * numbers counted from 1 January of year 1. Most cases sit on a boundary or outside the normal
 * range, because months and days beyond it have defined results here. The last test ties the day
 * numbers to SimpleDate by converting in both directions.
 */
#include "base/Calendar.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "Cases.h"
#include "base/SimpleDate.h"

namespace kesu::util {
namespace {

using testing::expectAll;

// 1900 and 2100 fail as centuries not divisible by 400, while 2000 and 2400 pass. Years 0 and -4
// are not leap years although 4 divides them.
TEST(Calendar, LeapYears) {
    expectAll<bool>({
        {"2000", isLeapYear(2000), true},
        {"2008", isLeapYear(2008), true},
        {"2400", isLeapYear(2400), true},
        {"year 4", isLeapYear(4), true},
        {"1900", isLeapYear(1900), false},
        {"2100", isLeapYear(2100), false},
        {"2009", isLeapYear(2009), false},
        {"year 0", isLeapYear(0), false},
        {"year -4", isLeapYear(-4), false},
    });
}

// Months above 12 run on into the following years, each with its own length: month 26 of 2007 is
// 365 for 2007, 366 for 2008 and 31 for January, so 762.
TEST(Calendar, DaysBeforeMonthAndMonthOfDay) {
    expectAll<int64_t>({
        {"January", daysBeforeMonth(1, 2009), 0},
        {"month 0", daysBeforeMonth(0, 2009), 0},
        {"negative month", daysBeforeMonth(-5, 2009), 0},
        {"February", daysBeforeMonth(2, 2009), 31},
        {"March", daysBeforeMonth(3, 2009), 59},
        {"March of a leap year", daysBeforeMonth(3, 2008), 60},
        {"month 13 is the whole year", daysBeforeMonth(13, 2009), 365},
        {"month 13 of a leap year", daysBeforeMonth(13, 2008), 366},
        {"month 14 is a year and January", daysBeforeMonth(14, 2009), 396},
        {"month 25 is two whole years", daysBeforeMonth(25, 2009), 730},
        {"month 26 across a leap year", daysBeforeMonth(26, 2007), 762},
    });
    // Days outside the year are clamped to January or December instead of running on. Day 60 is 1
    // March in 2009 but 29 February in 2008.
    expectAll<int32_t>({
        {"first day", monthOfDayOfYear(1, 2009), 1},
        {"day 31", monthOfDayOfYear(31, 2009), 1},
        {"day 32", monthOfDayOfYear(32, 2009), 2},
        {"day 59", monthOfDayOfYear(59, 2009), 2},
        {"day 60", monthOfDayOfYear(60, 2009), 3},
        {"day 60 of a leap year", monthOfDayOfYear(60, 2008), 2},
        {"last day", monthOfDayOfYear(365, 2009), 12},
        {"beyond the year", monthOfDayOfYear(400, 2009), 12},
        {"negative day", monthOfDayOfYear(-5, 2009), 1},
    });
}

// The fixed numbers can be checked against each other: from 1 January 2001 to 1 July 2009 are 8
// years with 2 leap days, 2922 days, plus 181, which is 733589 - 730486.
TEST(Calendar, DayNumbers) {
    expectAll<int64_t>({
        {"1 January of year 1", dayNumber(1, 1, 1), 1},
        {"1 January 2001", dayNumber(2001, 1, 1), 730486},
        {"1 July 2009", dayNumber(2009, 7, 1), 733589},
        {"end of February 2009", dayNumber(2009, 3, 1) - dayNumber(2009, 2, 28), 1},
        {"end of February 2008", dayNumber(2008, 3, 1) - dayNumber(2008, 2, 28), 2},
        {"month 13 is January of the next year", dayNumber(2009, 13, 1) - dayNumber(2010, 1, 1), 0},
        {"day 0 is the day before the first", dayNumber(2009, 7, 0) - dayNumber(2009, 6, 30), 0},
    });
}

TEST(Calendar, DayNumberAndDateAreInverse) {
    // Over two and a half millennia, every day.
    SimpleDate date(0, 0, 0);
    for (int64_t number = 1; number <= 900000; ++number) {
        date.setFromDayNumber(number);
        // ASSERT ends the test at the first mismatch, which would otherwise be reported for up to
        // 900000 numbers.
        ASSERT_EQ(date.dayNumber(), number) << "day number " << number;
        // The round trip alone would accept day 0 of July for 30 June, since both have the same
        // day number, so the day's range is checked as well.
        ASSERT_GE(date.getDay(), 1) << "day number " << number;
        ASSERT_LE(date.getDay(), 31) << "day number " << number;
    }
    date.setFromDayNumber(1);
    EXPECT_EQ(date.dateText(), "01.01.0001");
    // This is the last millisecond of the day, so rounding up would give 2 July.
    date.setFromMs(733589 * kMsPerDay + kMsPerDay - 1);
    EXPECT_EQ(date.dateText(), "01.07.2009") << "milliseconds into the day are dropped";
}

}  // namespace
}  // namespace kesu::util
