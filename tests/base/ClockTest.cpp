/*
 * Compares the clock functions with the C runtime's own time and with fixed values. Readings of
 * the present are held to ranges or to readings before and after, because time moves on during a
 * test. The zone test changes the process-wide TZ variable, which ZoneVariable puts back when it
 * leaves scope. The file time conversion needs no clock and is checked exactly.
 */
#include "base/Clock.h"

#include <cstdlib>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "base/KesuDate.h"
#include "base/SimpleDate.h"

namespace kesu::util {
namespace {

// The runtime's own local date, as "DD.MM.YYYY".
std::string runtimeLocalDate() {
    const std::time_t now = std::time(nullptr);
    char text[16] = {};
    std::strftime(text, sizeof text, "%d.%m.%Y", std::localtime(&now));
    return text;
}

TEST(Clock, LocalTimeIsPlausible) {
    const LocalTime now = nowLocal();
    EXPECT_GE(now.year, 2020);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_GE(now.day, 1);
    EXPECT_LE(now.day, 31);
    EXPECT_LE(now.hour, 23);
    // A leap second may be numbered 60.
    EXPECT_LE(now.second, 60);
    const int32_t millis = currentMillis();
    EXPECT_GE(millis, 0);
    EXPECT_LE(millis, 999);
}

TEST(Clock, DefaultDatesAreTodaysLocalDate) {
    const std::string before = runtimeLocalDate();
    const KesuDate date;
    const SimpleDate day;
    const std::string after = runtimeLocalDate();
    // Midnight may pass between the reads.
    for (const std::string& read : {date.dateText(), day.dateText()}) {
        EXPECT_TRUE(read == before || read == after) << read << " is neither " << before << " nor " << after;
    }
}

// Sets the zone variable and the runtime's zone settings; restores both.
class ZoneVariable {
public:
    ZoneVariable() {
        const char* saved = std::getenv("TZ");
        hadZone_ = saved != nullptr;
        // The text is copied because the pointer from getenv may not survive a later change of the
        // environment.
        if (hadZone_) saved_ = saved;
    }
    ~ZoneVariable() {
        // A variable that was not set is removed again rather than given some text, so the
        // system's own zone applies afterwards.
        if (hadZone_) {
            set(saved_);
        } else {
            unset();
        }
    }
    ZoneVariable(const ZoneVariable&) = delete;
    ZoneVariable& operator=(const ZoneVariable&) = delete;

    // Changing TZ alone is not enough: the tzset call makes the runtime take over the new zone.
    void set(const std::string& zone) {
#ifdef _WIN32
        _putenv(("TZ=" + zone).c_str());
        _tzset();
#else
        setenv("TZ", zone.c_str(), 1);
        tzset();
#endif
    }

private:
    void unset() {
#ifdef _WIN32
        // On Windows an assignment with nothing after the equals sign removes the variable.
        _putenv("TZ=");
        _tzset();
#else
        unsetenv("TZ");
        tzset();
#endif
    }

    bool hadZone_ = false;
    std::string saved_;
};

TEST(Clock, TimeOfDayAndZone) {
    TimeOfDay time;
    TimeZone zone;
    // A value no right answer has, so the check below fails if the field is left unwritten.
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

TEST(Clock, ZoneIsReadAtEachCall) {
    // These zone texts count hours west of Greenwich: EST5EDT gives 5 * 60 = 300, JST-9 gives
    // -540. The flag tells that the zone has daylight saving, not that it is in force, so the rows
    // hold all year. EST5EDT comes again at the end to show that nothing sticks from the zones
    // between.
    const struct {
        const char* zone;
        int32_t minutesWest;
        bool daylightSaving;
    } cases[] = {
        {"EST5EDT", 300, true},
        {"UTC0", 0, false},
        {"JST-9", -540, false},
        {"EST5EDT", 300, true},
    };
    ZoneVariable variable;
    for (const auto& c : cases) {
        variable.set(c.zone);
        TimeZone zone;
        EXPECT_EQ(getTimeOfDay(nullptr, &zone), 0);
        EXPECT_EQ(zone.minutesWest, c.minutesWest) << c.zone;
        // The runtime's flag: any value but 0 means daylight saving (Wine's is a letter).
        EXPECT_EQ(zone.daylightSaving != 0, c.daylightSaving) << c.zone;
    }
}

TEST(Clock, FileTimesSince1601) {
    const FileTime epoch = 116444736000000000ULL;
    // A file time counts steps of 100 nanoseconds, ten to a microsecond: 15 steps give 1
    // microsecond, and a day's 864000000000 steps give 86400 seconds.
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
    // A null file time still returns 0 but must not write to the output, so 42 stays.
    TimeOfDay untouched;
    untouched.seconds = 42;
    EXPECT_EQ(fileTimeToTimeOfDay(&untouched, nullptr), 0);
    EXPECT_EQ(untouched.seconds, 42);
    EXPECT_EQ(fileTimeToTimeOfDay(nullptr, &epoch), 0);
}

}  // namespace
}  // namespace kesu::util
