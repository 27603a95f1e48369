#pragma once
// A calendar date. Members are stored as set or parsed (a month of 13 included);
// the day number says how such a date counts.
#include <cstdint>
#include <string>

namespace kesu::util {

class SimpleDate {
public:
    // Today's local date.
    SimpleDate();
    SimpleDate(int32_t year, int32_t month, int32_t day);
    SimpleDate(const SimpleDate&) = default;
    SimpleDate& operator=(const SimpleDate&) = default;
    virtual ~SimpleDate() = default;

    int32_t getYear() const { return year_; }
    int32_t getMonth() const { return month_; }
    int32_t getDay() const { return day_; }
    void setYear(int32_t year) { year_ = year; }
    void setMonth(int32_t month) { month_ = month; }
    void setDay(int32_t day) { day_ = day; }

    int64_t dayNumber() const;
    int32_t dayOfYear() const;
    // dayNumber in milliseconds, saturating at the 64-bit range.
    int64_t dateMs() const;
    // The date of day number ms / 86,400,000.
    void setFromMs(int64_t ms);
    void setFromDayNumber(int64_t dayNumber);

    void addDays(int32_t days);
    void subtractDays(int32_t days);
    // Move by the day number of the date (year, month, day).
    void addDate(int32_t year, int32_t month, int32_t day);
    void subtractDate(int32_t year, int32_t month, int32_t day);
    SimpleDate operator+(int32_t days) const;
    SimpleDate operator-(int32_t days) const;
    SimpleDate operator+(const SimpleDate& other) const;
    SimpleDate operator-(const SimpleDate& other) const;
    SimpleDate& operator+=(int32_t days);
    SimpleDate& operator-=(int32_t days);
    SimpleDate& operator+=(const SimpleDate& other);
    SimpleDate& operator-=(const SimpleDate& other);

    bool operator==(const SimpleDate& other) const { return dayNumber() == other.dayNumber(); }
    bool operator!=(const SimpleDate& other) const { return !(*this == other); }
    bool operator<(const SimpleDate& other) const { return dayNumber() < other.dayNumber(); }
    bool operator<=(const SimpleDate& other) const { return !(other < *this); }
    bool operator>(const SimpleDate& other) const { return other < *this; }
    bool operator>=(const SimpleDate& other) const { return !(*this < other); }

    // Replaces %C %d %D %e %F %m %y %Y, in this order.
    std::string format(const std::string& pattern) const;
    // "DD.MM.YYYY".
    std::string dateText() const;
    // "day.month.year"; throws boost::bad_lexical_cast for a part that is no integer.
    void parseDate(const std::string& text);

private:
    int32_t year_;
    int32_t month_;
    int32_t day_;
};

}  // namespace kesu::util
