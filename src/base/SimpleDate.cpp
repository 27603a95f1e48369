/*
 * Keeps year, month and day exactly as given and does its arithmetic and comparisons through the
 * day number. Moving a date means computing a new day number and passing it to setFromDayNumber,
 * which rewrites the three fields in calendar form. The operators are thin layers over addDays,
 * addDate and their counterparts. Formatting and dateText show the stored fields without
 * normalizing them first.
 */
#include "base/SimpleDate.h"

#include <algorithm>
#include <limits>

#include "base/Calendar.h"
#include "base/Clock.h"
#include "base/Conversions.h"
#include "base/DateTexts.h"
#include "base/Strings.h"

namespace kesu::util {
namespace {

using datetexts::padded;

// The year in which the day number lies.
int64_t yearOfDayNumber(int64_t number) {
    // 146097 days make 400 years; the estimate is off by at most a year or two.
    int64_t year = number * 400 / 146097;
    // Keeps the year within 32 bits, so that the casts in the two loops below hold their value.
    year = std::clamp<int64_t>(year, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    while (year > std::numeric_limits<int32_t>::min() && dayNumber(static_cast<int32_t>(year), 1, 1) > number) --year;
    // The limit is tested first because year + 1 must still fit the cast. Together the loops
    // correct an estimate that is too high or too low.
    while (year < std::numeric_limits<int32_t>::max() && dayNumber(static_cast<int32_t>(year + 1), 1, 1) <= number) {
        ++year;
    }
    // Unless a 32-bit limit was reached, the number now lies from 1 January of this year up to,
    // but not including, 1 January of the next.
    return year;
}

}  // namespace

SimpleDate::SimpleDate() : SimpleDate(0, 0, 0) {
    // One reading of the clock supplies all three fields, so they belong to the same day even
    // around midnight.
    const LocalTime now = nowLocal();
    year_ = now.year;
    month_ = now.month;
    day_ = now.day;
}

SimpleDate::SimpleDate(int32_t year, int32_t month, int32_t day) : year_(year), month_(month), day_(day) {}

int64_t SimpleDate::dayNumber() const { return util::dayNumber(year_, month_, day_); }

// Counts from 1: 1 March of a leap year is 60 + 1 = 61.
int32_t SimpleDate::dayOfYear() const { return static_cast<int32_t>(daysBeforeMonth(month_, year_) + day_); }

int64_t SimpleDate::dateMs() const {
    const int64_t number = dayNumber();
    // The limits are divided instead of the number being multiplied, since the product itself
    // could overflow.
    if (number > std::numeric_limits<int64_t>::max() / kMsPerDay) return std::numeric_limits<int64_t>::max();
    if (number < std::numeric_limits<int64_t>::min() / kMsPerDay) return std::numeric_limits<int64_t>::min();
    return number * kMsPerDay;
}

// The division truncates towards zero, so -1 ms still gives day 0.
void SimpleDate::setFromMs(int64_t ms) { setFromDayNumber(ms / kMsPerDay); }

void SimpleDate::setFromDayNumber(int64_t number) {
    const int64_t year = yearOfDayNumber(number);
    year_ = static_cast<int32_t>(year);
    // Day of the year, with 1 January as 1. The month is looked up from it and the days before
    // that month are taken off: day 61 of a leap year gives month 3 and day 61 - 60 = 1. Year,
    // month and day must be set in this order, as each step uses the one before.
    const auto day = static_cast<int32_t>(number - util::dayNumber(year_, 1, 1) + 1);
    month_ = monthOfDayOfYear(day, year_);
    day_ = day - static_cast<int32_t>(daysBeforeMonth(month_, year_));
}

// Day arithmetic on day numbers: the same as on dateMs, which is a whole number of days.
void SimpleDate::addDays(int32_t days) { setFromDayNumber(dayNumber() + days); }
// Not the same as addDays(-days): negating the smallest int32_t would overflow, while this
// subtraction runs in 64 bits.
void SimpleDate::subtractDays(int32_t days) { setFromDayNumber(dayNumber() - days); }

// The arguments count as one day number, not as separate years, months and days; KesuDate::add
// moves by calendar units.
void SimpleDate::addDate(int32_t year, int32_t month, int32_t day) {
    setFromDayNumber(dayNumber() + util::dayNumber(year, month, day));
}

void SimpleDate::subtractDate(int32_t year, int32_t month, int32_t day) {
    // For two dates five days apart the result is the date with day number 5, so its dayNumber()
    // gives the distance.
    setFromDayNumber(dayNumber() - util::dayNumber(year, month, day));
}

SimpleDate SimpleDate::operator+(int32_t days) const {
    SimpleDate moved(*this);
    return moved += days;
}

SimpleDate SimpleDate::operator-(int32_t days) const {
    SimpleDate moved(*this);
    return moved -= days;
}

SimpleDate SimpleDate::operator+(const SimpleDate& other) const {
    SimpleDate moved(*this);
    return moved += other;
}

SimpleDate SimpleDate::operator-(const SimpleDate& other) const {
    SimpleDate moved(*this);
    return moved -= other;
}

SimpleDate& SimpleDate::operator+=(int32_t days) {
    addDays(days);
    return *this;
}

SimpleDate& SimpleDate::operator-=(int32_t days) {
    subtractDays(days);
    return *this;
}

SimpleDate& SimpleDate::operator+=(const SimpleDate& other) {
    // The fields are passed by value, so adding a date to itself works.
    addDate(other.year_, other.month_, other.day_);
    return *this;
}

SimpleDate& SimpleDate::operator-=(const SimpleDate& other) {
    subtractDate(other.year_, other.month_, other.day_);
    return *this;
}

std::string SimpleDate::format(const std::string& pattern) const {
    const std::string day = padded(day_, 2);
    const std::string month = padded(month_, 2);
    const datetexts::FormatCode codes[] = {
        {"%C", padded(year_ / 100, 2)},
        {"%d", day},
        {"%D", day + "." + month + "." + padded(year_ % 100, 2)},
        // The month, not the day, without leading zero.
        {"%e", intToString(month_)},
        {"%F", dateText()},
        {"%m", month},
        {"%y", padded(year_ % 100, 2)},
        {"%Y", padded(year_, 4)},
    };
    // Each code gets its own pass over the whole text, so later codes also see inserted texts.
    // These hold only digits, dots and minus signs, never a %.
    return datetexts::replaceCodes(pattern, codes);
}

// The year gets at least four digits: 5 March 987 reads "05.03.0987".
std::string SimpleDate::dateText() const { return padded(day_, 2) + "." + padded(month_, 2) + "." + padded(year_, 4); }

void SimpleDate::parseDate(const std::string& text) {
    std::string rest(text);
    const int32_t day = toInt(splitFirst(rest, '.'));
    const int32_t month = toInt(splitFirst(rest, '.'));
    // Whatever follows the second dot has to be the year as a whole, so a third dot makes the
    // conversion fail.
    const int32_t year = toInt(rest);
    // Stored only after all three conversions have succeeded; an exception leaves the old date in
    // place.
    year_ = year;
    month_ = month;
    day_ = day;
}

}  // namespace kesu::util
