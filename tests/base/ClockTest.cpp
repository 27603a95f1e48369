#include "base/Clock.h"

#include <ctime>

#include <gtest/gtest.h>

#include "base/KesuDate.h"

namespace kesu::util {
namespace {

TEST(Clock, LocalTimeIsPlausible) {
    const LocalTime now = nowLocal();
    EXPECT_GE(now.year, 2020);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_GE(now.day, 1);
    EXPECT_LE(now.day, 31);
    EXPECT_LE(now.hour, 23);
    EXPECT_LE(now.second, 60);
    const int32_t millis = currentMillis();
    EXPECT_GE(millis, 0);
    EXPECT_LE(millis, 999);
    const KesuDate today;
    EXPECT_GE(today.getYear(), now.year) << "the default date reads the clock";
    EXPECT_GE(today.getMonth(), 1);
}

TEST(Clock, TimeOfDayAndZone) {
    TimeOfDay time;
    TimeZone zone;
    zone.daylightSaving = -7;
    const std::time_t before = std::time(nullptr);
    EXPECT_EQ(getTimeOfDay(&time, &zone), 0);
    EXPECT_GE(time.seconds, before - 1);
    EXPECT_LE(time.seconds, std::time(nullptr) + 1);
    EXPECT_GE(time.microseconds, 0);
    EXPECT_LE(time.microseconds, 999999);
    EXPECT_LE(zone.minutesWest, 14 * 60);
    EXPECT_GE(zone.minutesWest, -14 * 60);
    EXPECT_TRUE(zone.daylightSaving == 0 || zone.daylightSaving == 1);
    EXPECT_EQ(getTimeOfDay(nullptr, nullptr), 0);
}

TEST(Clock, FileTimesSince1601) {
    const FileTime epoch = 116444736000000000ULL;
    const struct {
        const char* name;
        FileTime fileTime;
        int64_t seconds;
        int32_t microseconds;
    } cases[] = {
        {"the Unix epoch", epoch, 0, 0},
        {"steps below a microsecond are dropped", epoch + 15, 0, 1},
        {"one day and five microseconds", epoch + 864000000000ULL + 50, 86400, 5},
        {"1 July 2009 00:00 UTC", epoch + 12464064000000000ULL, 1246406400, 0},
    };
    for (const auto& c : cases) {
        TimeOfDay time;
        EXPECT_EQ(fileTimeToTimeOfDay(&time, &c.fileTime), 0) << c.name;
        EXPECT_EQ(time.seconds, c.seconds) << c.name;
        EXPECT_EQ(time.microseconds, c.microseconds) << c.name;
    }
    TimeOfDay untouched;
    untouched.seconds = 42;
    EXPECT_EQ(fileTimeToTimeOfDay(&untouched, nullptr), 0);
    EXPECT_EQ(untouched.seconds, 42);
    EXPECT_EQ(fileTimeToTimeOfDay(nullptr, &epoch), 0);
}

}  // namespace
}  // namespace kesu::util
