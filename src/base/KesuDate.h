#pragma once
// A date with a time of day, compared by its total milliseconds.
#include <cstdint>
#include <string>

#include "base/SimpleDate.h"
#include "base/SimpleTime.h"

namespace kesu::util {

struct DateDifference {
    bool notNegative = true;
    int32_t days = 0;
    int32_t hours = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;
    int32_t milliseconds = 0;
};

class KesuDate : public SimpleDate, public SimpleTime {
public:
    // The current local date and time.
    KesuDate();
    // "day.month.year", optionally followed by a blank and "hour:minute:second";
    // throws boost::bad_lexical_cast for a part that is no integer.
    explicit KesuDate(const std::string& text);
    KesuDate(const KesuDate&) = default;
    KesuDate& operator=(const KesuDate&) = default;
    ~KesuDate() override = default;

    // dateMs + msOfDay, saturating at the 64-bit range.
    int64_t totalMs() const;

    bool operator==(const KesuDate& other) const { return compare(other) == 0; }
    bool operator!=(const KesuDate& other) const { return compare(other) != 0; }
    // Earlier than.
    bool operator<(const KesuDate& other) const { return compare(other) < 0; }
    bool operator<=(const KesuDate& other) const { return compare(other) <= 0; }
    bool operator>(const KesuDate& other) const { return compare(other) > 0; }
    bool operator>=(const KesuDate& other) const { return compare(other) >= 0; }

    // Replaces %c, then the codes of the time, then those of the date.
    std::string format(const std::string& pattern) const;
    // "HH:MM:SS DD.MM.YYYY".
    std::string dateTimeText() const;

    KesuDate operator+(int32_t days) const;
    KesuDate operator-(int32_t days) const;

    // Calendar arithmetic: the time first with its carry, then years and months
    // (a day beyond the new month's end becomes its last day), then days.
    void add(int32_t years, int32_t months, int32_t days, int32_t hours, int32_t minutes, int32_t seconds,
             int32_t ms);
    // The inverse of add where the calendar allows.
    void subtract(int32_t years, int32_t months, int32_t days, int32_t hours, int32_t minutes, int32_t seconds,
                  int32_t ms);

    // this - other; throws boost::numeric::positive_overflow beyond the int day range.
    DateDifference difference(const KesuDate& other) const;

private:
    int compare(const KesuDate& other) const;
};

// "YYYYMMDDhhmmss" read field by field; fields not read become 0. False, with
// the date unchanged, when not even the year can be read.
bool parseCompactDateTime(const std::string& text, KesuDate& date);

}  // namespace kesu::util
