/*
 * Does calendar arithmetic on plain year, month and day numbers without any date type. Everything
 * rests on the month length table and the leap year rule; the day number adds the days of the
 * earlier years, the days of the earlier months and the day itself. Months above 12 run on into
 * later years.
 */
#include "base/Calendar.h"

namespace kesu::util {
namespace {

constexpr int32_t kMonthLengths[2][12] = {
    {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
};

bool isLeap(int64_t year) { return year > 0 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Months 1 to 13 of one year.
int32_t daysBeforeMonthOfYear(int32_t month, int64_t year) {
    const int32_t* lengths = kMonthLengths[isLeap(year) ? 1 : 0];
    int32_t days = 0;
    // Month 13 sums all twelve lengths; a larger month would read past the row.
    for (int32_t m = 1; m < month; ++m) days += lengths[m - 1];
    return days;
}

// Leap years from year 1 to the given year.
int64_t leapYearsUpTo(int64_t year) { return year <= 0 ? 0 : year / 4 - year / 100 + year / 400; }

}  // namespace

bool isLeapYear(int32_t year) { return isLeap(year); }

int64_t daysBeforeMonth(int32_t month, int32_t year) {
    if (month < 2) return 0;
    if (month <= 13) return daysBeforeMonthOfYear(month, year);
    // Beyond month 13 every twelve months add one whole year.
    const int64_t wholeYears = (static_cast<int64_t>(month) - 1) / 12;
    // Month 14 of 2023 gives one whole year and rest 2: 365 + 31 = 396 days. From 2024 it is 366 +
    // 31 = 397.
    const int32_t rest = (month - 1) % 12 + 1;
    const int64_t lastYear = year + wholeYears - 1;
    const int64_t yearDays = 365 * wholeYears + leapYearsUpTo(lastYear) - leapYearsUpTo(static_cast<int64_t>(year) - 1);
    return yearDays + daysBeforeMonthOfYear(rest, year + wholeYears);
}

int32_t monthOfDayOfYear(int32_t dayOfYear, int32_t year) {
    if (dayOfYear < 31) return 1;
    for (int32_t month = 1; month <= 12; ++month) {
        // The first month whose end reaches the day wins: day 60 is in March in 2023 (59 days
        // before it) but in February in 2024.
        if (daysBeforeMonthOfYear(month + 1, year) >= dayOfYear) return month;
    }
    return 12;
}

int64_t dayNumber(int32_t year, int32_t month, int32_t day) {
    const int64_t y = year;
    // For 1 January of year 1 this is 365 - 365 + 0 + 1 = 1.
    return 365 * y + (y - 1) / 400 + (y - 1) / 4 - (y - 1) / 100 - 365 + daysBeforeMonth(month, year) + day;
}

}  // namespace kesu::util
