/*
 * Joins a calendar date and a time of day and does the arithmetic that crosses midnight between
 * them. The two bases stay separate: time arithmetic returns a carry in days, which has to be
 * added to the date's day number by the caller. Comparison and difference first bring both sides
 * to whole days plus milliseconds within one day, so they stay exact where totalMs saturates.
 * Texts are read by the parsers of the two bases or, in the compact form, by sscanf.
 */
#include "base/KesuDate.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>

#include <boost/numeric/conversion/cast.hpp>

#include "base/Calendar.h"
#include "base/Strings.h"

namespace kesu::util {
namespace {

// A point in time as whole days and the milliseconds into the last of them:
// exact where the total in milliseconds would leave the 64-bit range.
std::pair<int64_t, int64_t> dayAndMs(int64_t dayNumber, int64_t msOfDay) {
    // The milliseconds can lie outside one day because their field is stored unchecked. Day 10
    // with -1 ms becomes day 9 with 86,399,999 ms, so equal moments give equal pairs.
    const int64_t carry = floorDays(msOfDay);
    return {dayNumber + carry, msOfDay - carry * kMsPerDay};
}

// For December this asks for month 13, so daysBeforeMonth has to accept it.
int32_t monthLength(int32_t month, int32_t year) {
    return static_cast<int32_t>(daysBeforeMonth(month + 1, year) - daysBeforeMonth(month, year));
}

// Years and months as on a calendar; a day beyond the new month's end becomes its last day.
void moveByMonths(SimpleDate& date, int64_t months) {
    // Brings a date stored with, say, month 13 into calendar form before its fields are used.
    date.setFromDayNumber(date.dayNumber());
    // Months are counted from zero: November 2023 plus 3 gives 12 * 2023 + 10 + 3 = 24289, which
    // is year 2024 with remainder 1, so February. The floor division keeps the remainder within 0
    // to 11 for negative totals too.
    const int64_t total = 12 * static_cast<int64_t>(date.getYear()) + (date.getMonth() - 1) + months;
    const int64_t year = floorDivide(total, 12);
    const auto month = static_cast<int32_t>(total - 12 * year + 1);
    date.setYear(static_cast<int32_t>(year));
    date.setMonth(month);
    // Needs the new year for the leap day: 31 January 2024 plus one month becomes 29 February.
    date.setDay(std::min(date.getDay(), monthLength(month, date.getYear())));
}

}  // namespace

// Bases are initialized in declaration order, SimpleDate first, so the date starts as zeros and is
// assigned in the body.
KesuDate::KesuDate() : SimpleDate(0, 0, 0), SimpleTime() {
    // The time is read first, then the date.
    static_cast<SimpleDate&>(*this) = SimpleDate();
}

KesuDate::KesuDate(const std::string& text) : SimpleDate(0, 0, 0), SimpleTime(0, 0, 0, 0) {
    std::string datePart;
    std::string timePart;
    splitOnce(" ", text, datePart, timePart);
    parseDate(datePart);
    // An empty part is no integer and would make the parser throw, so a missing time is passed as
    // midnight.
    parseTime(timePart.empty() ? "00:00:00" : timePart);
}

int64_t KesuDate::totalMs() const {
    const int64_t date = dateMs();
    const int64_t time = msOfDay64();
    // Both limits are tested before the addition, because signed overflow is undefined.
    if (time > 0 && date > std::numeric_limits<int64_t>::max() - time) return std::numeric_limits<int64_t>::max();
    if (time < 0 && date < std::numeric_limits<int64_t>::min() - time) return std::numeric_limits<int64_t>::min();
    return date + time;
}

// Pairs compare by day, then by milliseconds. 23:59:59 with 1000 ms equals 00:00:00 of the next
// day.
int KesuDate::compare(const KesuDate& other) const {
    const auto mine = dayAndMs(dayNumber(), msOfDay64());
    const auto theirs = dayAndMs(other.dayNumber(), other.msOfDay64());
    if (mine == theirs) return 0;
    return mine < theirs ? -1 : 1;
}

std::string KesuDate::format(const std::string& pattern) const {
    return SimpleDate::format(SimpleTime::format(replaceAll(pattern, "%c", dateTimeText())));
}

std::string KesuDate::dateTimeText() const { return timeText() + " " + dateText(); }

KesuDate KesuDate::operator+(int32_t days) const {
    KesuDate moved(*this);
    moved.addDays(days);
    return moved;
}

KesuDate KesuDate::operator-(int32_t days) const {
    KesuDate moved(*this);
    moved.subtractDays(days);
    return moved;
}

void KesuDate::add(int32_t years, int32_t months, int32_t days, int32_t hours, int32_t minutes, int32_t seconds,
                   int32_t ms) {
    // The time is set here, but the date only receives the carry in the last step. 30 January 2024
    // 23:00 plus one month and two hours goes to 01:00 with carry 1, then 29 February, then 1
    // March.
    const int32_t carried = addTime(hours, minutes, seconds, ms);
    moveByMonths(*this, 12 * static_cast<int64_t>(years) + months);
    setFromDayNumber(dayNumber() + days + carried);
}

void KesuDate::subtract(int32_t years, int32_t months, int32_t days, int32_t hours, int32_t minutes,
                        int32_t seconds, int32_t ms) {
    // The steps of add in reverse order, so that one undoes the other.
    const int32_t carried = subtractTime(hours, minutes, seconds, ms);
    // The carry is already negative when the time falls below midnight (01:00 less two hours gives
    // 23:00 and -1), hence the plus.
    setFromDayNumber(dayNumber() - days + carried);
    // A day that add cut to the month's end does not come back: 29 February less one month is 29
    // January.
    moveByMonths(*this, -(12 * static_cast<int64_t>(years) + months));
}

DateDifference KesuDate::difference(const KesuDate& other) const {
    const auto mine = dayAndMs(dayNumber(), msOfDay64());
    const auto theirs = dayAndMs(other.dayNumber(), other.msOfDay64());
    // The distance is days * kMsPerDay + rest, with rest within one day either way.
    int64_t days = mine.first - theirs.first;
    int64_t rest = mine.second - theirs.second;
    DateDifference result;
    // The rest is smaller than one day, so the days alone decide the sign unless they are 0.
    result.notNegative = days > 0 || (days == 0 && rest >= 0);
    if (!result.notNegative) {
        days = -days;
        rest = -rest;
    }
    // Here days is at least 1, since a negative rest with 0 days was turned positive above. Two
    // days and -22 hours become one day and 2 hours.
    if (rest < 0) {
        --days;
        rest += kMsPerDay;
    }
    // Throws instead of cutting off a distance that does not fit.
    result.days = boost::numeric_cast<int32_t>(days);
    SimpleTime split(0, 0, 0, 0);
    // The rest is now within 0 and one day, the range setMsOfDay splits; other values would become
    // midnight.
    split.setMsOfDay(static_cast<int32_t>(rest));
    result.hours = split.getHour();
    result.minutes = split.getMinute();
    result.seconds = split.getSecond();
    result.milliseconds = split.getMs();
    return result;
}

bool parseCompactDateTime(const std::string& text, KesuDate& date) {
    int fields[6] = {0, 0, 0, 0, 0, 0};
    const int read = std::sscanf(text.c_str(), "%4d%2d%2d%2d%2d%2d", &fields[0], &fields[1], &fields[2], &fields[3],
                                 &fields[4], &fields[5]);
    // sscanf returns 0 when nothing matches and EOF for an empty text; both leave the date
    // untouched.
    if (read < 1) return false;
    date.setYear(fields[0]);
    date.setMonth(fields[1]);
    date.setDay(fields[2]);
    date.setHour(fields[3]);
    date.setMinute(fields[4]);
    date.setSecond(fields[5]);
    date.setMs(0);
    return true;
}

}  // namespace kesu::util
