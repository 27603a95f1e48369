/*
 * Reads the system clock and time zone and hands them out in the program's own structures. The
 * platform branches define the same set of helper functions, so the public functions below them
 * are free of conditional code. The precise time passes through a file time on both platforms, and
 * a single conversion turns it into seconds and microseconds since 1970. Each call reads the clock
 * anew; only the zone initialisation is remembered.
 */
#include "base/Clock.h"

#include <ctime>
#include <mutex>

#ifdef _WIN32
#include <sys/timeb.h>
#include <windows.h>
#else
#include <sys/time.h>
#endif

namespace kesu::util {
namespace {

// 100-nanosecond steps from 1 January 1601 to 1 January 1970.
constexpr uint64_t kUnixEpochInFileTime = 116444736000000000ULL;

// The platform's four clock reads.
#ifdef _WIN32

std::tm localCalendarTime() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_s(&parts, &now);
    return parts;
}

int32_t millisecondPart() {
    _timeb now;
    _ftime(&now);
    return now.millitm;
}

FileTime systemFileTime() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
    return (static_cast<uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
}

void initialiseZone() { _tzset(); }

TimeZone zoneSettings() {
    // msvcrt.dll has no _get_timezone/_get_daylight; its variables hold the same.
    return {static_cast<int32_t>(_timezone / 60), _daylight};
}

#else

std::tm localCalendarTime() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return parts;
}

int32_t millisecondPart() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<int32_t>(now.tv_nsec / 1000000);
}

FileTime systemFileTime() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // Seconds become 100-nanosecond steps and nanoseconds are divided by 100, then the epoch is
    // moved from 1970 back to 1601.
    return static_cast<uint64_t>(now.tv_sec) * 10000000ULL + static_cast<uint64_t>(now.tv_nsec) / 100 +
           kUnixEpochInFileTime;
}

void initialiseZone() { tzset(); }

// The runtime counts seconds west of UTC, so a zone one hour east has -3600 and gives -60 minutes.
TimeZone zoneSettings() { return {static_cast<int32_t>(timezone / 60), daylight}; }

#endif

// The runtime's zone settings are initialised once per process; offset and
// flag are the runtime's current values, so a later change of zone shows.
TimeZone currentZone() {
    static std::once_flag once;
    std::call_once(once, initialiseZone);
    return zoneSettings();
}

}  // namespace

LocalTime nowLocal() {
    const std::tm parts = localCalendarTime();
    // The runtime counts years from 1900 and months from 0. The values must follow the member
    // order of LocalTime.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

int32_t currentMillis() { return millisecondPart(); }

int getTimeOfDay(TimeOfDay* time, TimeZone* zone) {
    if (time != nullptr) {
        const FileTime now = systemFileTime();
        fileTimeToTimeOfDay(time, &now);
    }
    if (zone != nullptr) *zone = currentZone();
    return 0;
}

int fileTimeToTimeOfDay(TimeOfDay* time, const FileTime* fileTime) {
    if (time == nullptr || fileTime == nullptr) return 0;
    // The unsigned difference wraps for times before 1970, and the cast turns it into a negative
    // count.
    const int64_t sinceEpoch = static_cast<int64_t>(*fileTime - kUnixEpochInFileTime);
    time->seconds = sinceEpoch / 10000000;
    // 15000000 steps after the epoch give 1 second and 500000 microseconds. Before the epoch both
    // parts are zero or negative, because division truncates towards zero.
    time->microseconds = static_cast<int32_t>(sinceEpoch % 10000000 / 10);
    return 0;
}

}  // namespace kesu::util
