#pragma once
// The only contact with the platform's clock.
#include <cstdint>

namespace kesu::util {

struct LocalTime {
    int32_t year = 0;
    int32_t month = 0;  // from 1
    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
};

struct TimeOfDay {
    int64_t seconds = 0;  // since 1 January 1970
    int32_t microseconds = 0;
};

struct TimeZone {
    int32_t minutesWest = 0;
    int32_t daylightSaving = 0;
};

// A file time: 100-nanosecond steps since 1 January 1601.
using FileTime = uint64_t;

LocalTime nowLocal();
// The millisecond part of the current time.
int32_t currentMillis();
// Fills whichever of the two is given; returns 0.
int getTimeOfDay(TimeOfDay* time, TimeZone* zone);
// Converts a file time; nothing is done when either argument is null. Returns 0.
int fileTimeToTimeOfDay(TimeOfDay* time, const FileTime* fileTime);

}  // namespace kesu::util
