#pragma once
// The proleptic Gregorian calendar with day numbers: 1 January of year 1 is day 1.
#include <cstdint>

namespace kesu::util {

inline constexpr int64_t kMsPerDay = 86400000;

// The quotient rounded down, so a negative value borrows a whole divisor.
inline constexpr int64_t floorDivide(int64_t value, int64_t divisor) {
    return value >= 0 ? value / divisor : -((-(value + 1)) / divisor) - 1;
}

// Whole days in a count of milliseconds, rounded down.
inline constexpr int64_t floorDays(int64_t ms) { return floorDivide(ms, kMsPerDay); }

// Divisible by 4, and not by 100 unless by 400; never for years 0 and below.
bool isLeapYear(int32_t year);
// Days of the months before the given one; month 13 gives the whole year, and
// every further twelve months count one more whole year.
int64_t daysBeforeMonth(int32_t month, int32_t year);
// The month in which the n-th day of the year lies; 12 beyond the year's end.
int32_t monthOfDayOfYear(int32_t dayOfYear, int32_t year);
// The day number of (year, month, day); no member needs to be in range.
int64_t dayNumber(int32_t year, int32_t month, int32_t day);

}  // namespace kesu::util
