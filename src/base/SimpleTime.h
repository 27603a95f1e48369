#pragma once
// A time of day with milliseconds. Members are stored as set or parsed; a member
// outside its range counts as 0 in the time of day.
#include <cstdint>
#include <string>

namespace kesu::util {

class SimpleTime {
public:
    // The current local time.
    SimpleTime();
    SimpleTime(int32_t hour, int32_t minute, int32_t second, int32_t ms);
    SimpleTime(const SimpleTime&) = default;
    SimpleTime& operator=(const SimpleTime&) = default;
    virtual ~SimpleTime() = default;

    int32_t getHour() const { return hour_; }
    int32_t getMinute() const { return minute_; }
    int32_t getSecond() const { return second_; }
    int32_t getMs() const { return ms_; }
    void setHour(int32_t hour) { hour_ = hour; }
    void setMinute(int32_t minute) { minute_ = minute; }
    void setSecond(int32_t second) { second_ = second; }
    void setMs(int32_t ms) { ms_ = ms; }

    int32_t secondsOfDay() const;
    int32_t msOfDay() const;
    // A count outside one day sets every member to 0.
    void setMsOfDay(int32_t ms);
    void setSecondsOfDay(int32_t seconds);

    // Move the time of day and return the days carried (negative into the past).
    int32_t addTime(int32_t hours, int32_t minutes, int32_t seconds, int32_t ms);
    int32_t subtractTime(int32_t hours, int32_t minutes, int32_t seconds, int32_t ms);
    SimpleTime operator+(const SimpleTime& other) const;
    SimpleTime operator-(const SimpleTime& other) const;
    SimpleTime& operator+=(const SimpleTime& other);
    SimpleTime& operator-=(const SimpleTime& other);

    bool operator==(const SimpleTime& other) const { return msOfDay64() == other.msOfDay64(); }
    bool operator!=(const SimpleTime& other) const { return !(*this == other); }
    bool operator<(const SimpleTime& other) const { return msOfDay64() < other.msOfDay64(); }
    bool operator<=(const SimpleTime& other) const { return !(other < *this); }
    bool operator>(const SimpleTime& other) const { return other < *this; }
    bool operator>=(const SimpleTime& other) const { return !(*this < other); }

    // Replaces %H %I %M %p %r %R %S %T %X, in this order.
    std::string format(const std::string& pattern) const;
    // "HH:MM:SS".
    std::string timeText() const;
    // "hour:minute:second"; throws boost::bad_lexical_cast for a part that is no integer.
    void parseTime(const std::string& text);

protected:
    // msOfDay without overflow for any ms member.
    int64_t msOfDay64() const;

private:
    // Sets the time of day of a total that may leave the day; returns the days carried.
    int32_t keepTimeOfDay(int64_t totalMs);

    int32_t ms_;
    int32_t second_;
    int32_t minute_;
    int32_t hour_;
};

}  // namespace kesu::util
