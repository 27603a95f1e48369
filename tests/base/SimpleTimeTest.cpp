/*
 * Checks a time of day with milliseconds: counting, adding, comparing, formatting and parsing.
 * Time arithmetic wraps at midnight, and addTime and subtractTime return the days carried while
 * the operators give only the time. Members out of range are tolerated and count as 0, which
 * comparisons follow too. Results are mostly compared as text, through withMs where the
 * milliseconds matter.
 */
#include "base/SimpleTime.h"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include "Cases.h"
#include "DatePrinting.h"
#include "GlobalLocale.h"

namespace kesu::util {
namespace {

using testing::expectAll;
using testing::expectEachThrows;

// Joins "%T" and "%X" because timeText leaves out the milliseconds, so one text comparison covers
// all four members.
std::string withMs(const SimpleTime& time) { return time.format("%T.%X"); }

TEST(SimpleTime, TimeOfDayCountsOnlyMembersInRange) {
    // An hour, minute or second out of range is dropped, not carried: 25:02:03.004 gives 120000 +
    // 3000 + 4 = 123004. Milliseconds are added as they stand, so 1500 stays 1500. Seconds of the
    // day cut off the milliseconds, so 999 ms does not round 3661 up.
    expectAll<int32_t>({
        {"ordinary", SimpleTime(1, 2, 3, 4).msOfDay(), 3723004},
        {"hour 25 counts as 0", SimpleTime(25, 2, 3, 4).msOfDay(), 123004},
        {"minute 60 counts as 0", SimpleTime(1, 60, 0, 0).msOfDay(), 3600000},
        {"milliseconds have no range", SimpleTime(0, 0, 0, 1500).msOfDay(), 1500},
        {"seconds of the day", SimpleTime(1, 1, 1, 999).secondsOfDay(), 3661},
    });
    SimpleTime time(0, 0, 0, 0);
    time.setMsOfDay(86399999);
    EXPECT_EQ(withMs(time), "23:59:59.999");
    // The time still holds 23:59:59.999 here, so the zeros show that a count out of range resets
    // it instead of leaving it unchanged.
    time.setMsOfDay(86400000);
    EXPECT_EQ(withMs(time), "00:00:00.000") << "a count beyond the day";
    time.setSecondsOfDay(3661);
    EXPECT_EQ(withMs(time), "01:01:01.000");
    // A negative count gives midnight and does not wrap to 23:59:59, unlike subtracting one
    // second.
    time.setSecondsOfDay(-1);
    EXPECT_EQ(withMs(time), "00:00:00.000");
}

TEST(SimpleTime, AddingAndSubtractingCarriesDays) {
    // The carry is negative when the time moves back past midnight, for both methods. It rounds
    // down, not towards zero: 00:00 less 1 ms is day -1 at 23:59:59.999. An exact day must not
    // count twice: 12:00 less 36 hours is -24 hours, which is day -1 at 00:00. Arguments may
    // exceed their usual range, as with 90 minutes or 48 hours.
    const struct {
        const char* name;
        SimpleTime start;
        bool subtract;
        int32_t hours, minutes, seconds, ms;
        const char* expected;
        int32_t carried;
    } cases[] = {
        {"one second past midnight", {23, 59, 59, 500}, false, 0, 0, 1, 0, "00:00:00.500", 1},
        {"ninety minutes", {10, 0, 0, 0}, false, 0, 90, 0, 0, "11:30:00.000", 0},
        {"two days", {0, 0, 0, 0}, false, 48, 0, 0, 0, "00:00:00.000", 2},
        {"within the day", {1, 0, 0, 0}, true, 0, 30, 0, 0, "00:30:00.000", 0},
        {"a later time gives the day before", {1, 0, 0, 0}, true, 2, 0, 0, 0, "23:00:00.000", -1},
        {"one millisecond before midnight", {0, 0, 0, 0}, true, 0, 0, 0, 1, "23:59:59.999", -1},
        {"exactly one and a half days back", {12, 0, 0, 0}, true, 36, 0, 0, 0, "00:00:00.000", -1},
        {"negative arguments move back", {1, 0, 0, 0}, false, -2, 0, 0, 0, "23:00:00.000", -1},
    };
    for (const auto& c : cases) {
        SimpleTime time = c.start;
        const int32_t carried = c.subtract ? time.subtractTime(c.hours, c.minutes, c.seconds, c.ms)
                                           : time.addTime(c.hours, c.minutes, c.seconds, c.ms);
        EXPECT_EQ(withMs(time), c.expected) << c.name;
        EXPECT_EQ(carried, c.carried) << c.name;
    }
    const SimpleTime one(1, 0, 0, 0);
    const SimpleTime halfHour(0, 30, 0, 0);
    EXPECT_EQ((one + halfHour).timeText(), "01:30:00");
    EXPECT_EQ((one - halfHour).timeText(), "00:30:00");
    // 00:30 less one hour wraps to 23:30, and the operator gives no sign that a day was crossed.
    EXPECT_EQ((halfHour - one).timeText(), "23:30:00");
    SimpleTime changed = one;
    changed += halfHour;
    changed -= one;
    EXPECT_EQ(changed, halfHour);
}

TEST(SimpleTime, Comparisons) {
    // Hour 25 equals midnight because both count as 0 milliseconds of the day, so equal times can
    // still hold different members.
    expectAll<bool>({
        {"earlier", SimpleTime(8, 0, 0, 0) < SimpleTime(9, 0, 0, 0), true},
        {"by milliseconds", SimpleTime(8, 0, 0, 1) > SimpleTime(8, 0, 0, 0), true},
        {"hour 25 equals midnight", SimpleTime(25, 0, 0, 0) == SimpleTime(0, 0, 0, 0), true},
        {"not equal", SimpleTime(8, 0, 0, 0) != SimpleTime(8, 0, 0, 0), false},
        {"earlier or equal", SimpleTime(8, 0, 0, 0) <= SimpleTime(8, 0, 0, 0), true},
        {"later or equal", SimpleTime(7, 0, 0, 0) >= SimpleTime(8, 0, 0, 0), false},
    });
}

TEST(SimpleTime, FormatCodes) {
    const SimpleTime time(8, 5, 3, 5);
    // On the twelve-hour dial hours 0 and 12 both show as 12, and only am or pm tells them apart;
    // 13 becomes 01. Here %X is the milliseconds padded to three digits, not the time text it is
    // in strftime.
    expectAll<std::string>({
        {"compact", time.format("%H%M%S"), "080503"},
        {"milliseconds", time.format("%X"), "005"},
        {"time text", time.format("%T"), "08:05:03"},
        {"hour and minute", time.format("%R"), "08:05"},
        {"twelve-hour time", time.format("%r"), "08:05:03 am"},
        {"midnight on the dial", SimpleTime(0, 30, 0, 0).format("%I %p"), "12 am"},
        {"midnight time", SimpleTime(0, 30, 0, 0).format("%r"), "12:30:00 am"},
        {"before noon", SimpleTime(11, 0, 0, 0).format("%I %p"), "11 am"},
        {"noon", SimpleTime(12, 0, 0, 0).format("%I %p"), "12 pm"},
        {"afternoon", SimpleTime(13, 0, 0, 0).format("%I %p"), "01 pm"},
        {"late evening", SimpleTime(23, 0, 0, 0).format("%I %p"), "11 pm"},
        {"unknown codes are copied", time.format("%H:%q"), "08:%q"},
    });
}

class SimpleTimeInLocale : public testing::InLocale {};
KESU_INSTANTIATE_IN_LOCALES(SimpleTimeInLocale);

TEST_P(SimpleTimeInLocale, ParseTime) {
    // Starts with 9 in each member so that a value left over from before would show; the text has
    // no milliseconds, and parsing must set them to 0.
    SimpleTime time(9, 9, 9, 9);
    time.parseTime("12:34:56");
    EXPECT_EQ(withMs(time), "12:34:56.000");
    time.parseTime("1:2:3");
    EXPECT_EQ(withMs(time), "01:02:03.000");
    time.parseTime("112:34:56");
    EXPECT_EQ(time.getHour(), 12) << "the hour is the last two characters";
    // "1.000" and "5.000" could pass as grouped numbers in a locale that uses dots for thousands,
    // so they must fail in each locale tested. Missing parts and a trailing blank are errors too.
    expectEachThrows<boost::bad_lexical_cast>({"12:34", "", "ab:cd:ef", "12:34:", "12:34:5 ", "12:1.000:00", "12:34:5.000"},
                                              [](const std::string& t) { SimpleTime(0, 0, 0, 0).parseTime(t); },
                                              "parseTime");
}

}  // namespace
}  // namespace kesu::util
