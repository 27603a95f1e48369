/*
 * Keeps hour, minute, second and milliseconds as given and turns them into a count within the day
 * for arithmetic. Sums and differences are formed in 64 bits and wrapped into one day by
 * keepTimeOfDay, which returns the days left over. KesuDate adds that carry to its date, whereas
 * the operators here drop it. Formatting works on the stored fields, so a value out of range still
 * shows in the text although it counts as 0 in secondsOfDay.
 */
#include "base/SimpleTime.h"

#include "base/Calendar.h"
#include "base/Clock.h"
#include "base/Conversions.h"
#include "base/DateTexts.h"
#include "base/Strings.h"

namespace kesu::util {
namespace {

using datetexts::padded;

// Both bounds are inclusive.
int32_t inRangeOrZero(int32_t value, int32_t last) { return value >= 0 && value <= last ? value : 0; }

// Arguments are amounts, not clock fields, and have no upper limit per unit: 1 hour and 90 minutes
// give 9,000,000 ms. The widening comes before the multiplications, which could overflow 32 bits.
int64_t msOfArguments(int32_t hours, int32_t minutes, int32_t seconds, int32_t ms) {
    return ms + 1000 * (static_cast<int64_t>(seconds) + 60 * static_cast<int64_t>(minutes) +
                        3600 * static_cast<int64_t>(hours));
}

// Midnight and noon both show as 12; 13 becomes 1.
int32_t twelveHourDial(int32_t hour) {
    if (hour == 0) return 12;
    return hour > 12 ? hour - 12 : hour;
}

// Noon is "pm" and midnight "am"; an hour outside 0 to 23 gives "pm" as well.
const char* meridiem(int32_t hour) { return hour >= 0 && hour < 12 ? "am" : "pm"; }

}  // namespace

SimpleTime::SimpleTime() : SimpleTime(0, 0, 0, 0) {
    const LocalTime now = nowLocal();
    hour_ = now.hour;
    minute_ = now.minute;
    second_ = now.second;
    // Comes from a call of its own, not from the reading that supplied the other three fields.
    ms_ = currentMillis();
}

SimpleTime::SimpleTime(int32_t hour, int32_t minute, int32_t second, int32_t ms)
    : ms_(ms), second_(second), minute_(minute), hour_(hour) {}

int32_t SimpleTime::secondsOfDay() const {
    // A field out of range counts as 0 and does not carry: 10:75:20 gives 36,000 + 0 + 20 =
    // 36,020. The result is at most 86,399.
    return inRangeOrZero(second_, 59) + 60 * inRangeOrZero(minute_, 59) + 3600 * inRangeOrZero(hour_, 23);
}

// The milliseconds are added without a range check, so the sum can leave the day: 23:59:59 with
// 1500 ms gives 86,400,500. Callers that need a time within the day take out whole days with
// floorDays.
int64_t SimpleTime::msOfDay64() const { return ms_ + 1000 * static_cast<int64_t>(secondsOfDay()); }

int32_t SimpleTime::msOfDay() const { return static_cast<int32_t>(msOfDay64()); }

void SimpleTime::setMsOfDay(int32_t ms) {
    // Out of range means midnight, not wrapping around; keepTimeOfDay wraps before it calls this.
    if (ms < 0 || ms >= kMsPerDay) ms = 0;
    // 3,661,001 ms splits into 1 hour, 1 minute, 1 second and 1 ms.
    hour_ = ms / 3600000;
    minute_ = ms % 3600000 / 60000;
    second_ = ms % 60000 / 1000;
    ms_ = ms % 1000;
}

void SimpleTime::setSecondsOfDay(int32_t seconds) {
    // In 32 bits the product would overflow from 2,147,484 seconds on. The range is checked before
    // narrowing, so a larger value becomes midnight and not some arbitrary time.
    const int64_t ms = 1000 * static_cast<int64_t>(seconds);
    setMsOfDay(ms >= 0 && ms < kMsPerDay ? static_cast<int32_t>(ms) : 0);
}

int32_t SimpleTime::keepTimeOfDay(int64_t totalMs) {
    // Rounding down keeps the remainder from 0 to 86,399,999 for negative totals too: -3,600,000
    // ms gives day -1 and 23:00.
    const int64_t days = floorDays(totalMs);
    setMsOfDay(static_cast<int32_t>(totalMs - days * kMsPerDay));
    return static_cast<int32_t>(days);
}

// Returns the days passed, which a caller with a date must add to it.
int32_t SimpleTime::addTime(int32_t hours, int32_t minutes, int32_t seconds, int32_t ms) {
    return keepTimeOfDay(msOfDay64() + msOfArguments(hours, minutes, seconds, ms));
}

// The result is negative when the time goes back past midnight, so it is added to a date, not
// subtracted.
int32_t SimpleTime::subtractTime(int32_t hours, int32_t minutes, int32_t seconds, int32_t ms) {
    return keepTimeOfDay(msOfDay64() - msOfArguments(hours, minutes, seconds, ms));
}

SimpleTime SimpleTime::operator+(const SimpleTime& other) const {
    SimpleTime sum(*this);
    return sum += other;
}

SimpleTime SimpleTime::operator-(const SimpleTime& other) const {
    SimpleTime difference(*this);
    return difference -= other;
}

SimpleTime& SimpleTime::operator+=(const SimpleTime& other) {
    // The carry is dropped: 23:00 plus 2:00 gives 01:00.
    addTime(other.hour_, other.minute_, other.second_, other.ms_);
    return *this;
}

SimpleTime& SimpleTime::operator-=(const SimpleTime& other) {
    // Wraps the other way: 01:00 less 2:00 gives 23:00.
    subtractTime(other.hour_, other.minute_, other.second_, other.ms_);
    return *this;
}

// At 15:04:00, %H gives "15", %I "03" and %r "03:04:00 pm".
std::string SimpleTime::format(const std::string& pattern) const {
    const std::string hour = padded(hour_, 2);
    const std::string dial = padded(twelveHourDial(hour_), 2);
    const std::string minute = padded(minute_, 2);
    const std::string second = padded(second_, 2);
    // The order matters where one code's text could be read as part of another.
    const datetexts::FormatCode codes[] = {
        {"%H", hour},
        {"%I", dial},
        {"%M", minute},
        {"%p", meridiem(hour_)},
        {"%r", dial + ":" + minute + ":" + second + " " + meridiem(hour_)},
        {"%R", hour + ":" + minute},
        {"%S", second},
        {"%T", timeText()},
        {"%X", padded(ms_, 3)},
    };
    return datetexts::replaceCodes(pattern, codes);
}

std::string SimpleTime::timeText() const {
    return padded(hour_, 2) + ":" + padded(minute_, 2) + ":" + padded(second_, 2);
}

void SimpleTime::parseTime(const std::string& text) {
    std::string rest(text);
    // The parts are taken from the right, so seconds come first and the hour is what remains.
    const int32_t second = toInt(splitLast(rest, ':'));
    const int32_t minute = toInt(splitLast(rest, ':'));
    const int32_t hour = toInt(cutRight(rest, 2));
    // Reached only when all parts were converted; a failed conversion keeps the old time. The text
    // has no milliseconds, so they are reset.
    hour_ = hour;
    minute_ = minute;
    second_ = second;
    ms_ = 0;
}

}  // namespace kesu::util
