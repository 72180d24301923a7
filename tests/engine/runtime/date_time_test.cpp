/*
 * Checks how dates and spans count, clamp, parse and print, mostly against values built from
 * calendar fields. The last test puts a virtual clock into the engine fixture, so the time that
 * DateTime reads moves with the stepped frames.
 */
#include "engine/core/globals.h"
#include "engine/runtime/clock.h"
#include "support/engine_test.h"

#include <memory>
#include <stdexcept>

using namespace Engine;

namespace {

TEST(DateTime, CountsTicksFromTheYearOne) {
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime().ToString(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime(2024, 3, 10, 15).GetDayOfWeek(), DayOfWeek::Sunday);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, StaysInRangeWhateverTicksItIsGiven) {
    // Neither the constructor nor the addition may wrap: the result stops at the last second that
    // four-digit years can show.
    EXPECT_EQ((DateTime(INT64_MAX) + TimeSpan(INT64_MAX)).ToString(), "12/31/9999 23:59:59");
    EXPECT_EQ(DateTime(INT64_MIN) - TimeSpan(INT64_MAX), DateTime());
    // The negation of INT64_MIN does not fit into 64 bits, so Duration has to saturate.
    EXPECT_EQ(TimeSpan(INT64_MIN).Duration(), TimeSpan(INT64_MAX));
}

TEST(DateTime, AddsCalendarMonths) {
    EXPECT_EQ(DateTime(2024, 1, 31, 10).AddMonths(1), DateTime(2024, 2, 29, 10));
    // Month 14 carries over into February 2025, and day 31 is cut to that month's last day.
    EXPECT_EQ(DateTime(2024, 12, 31).AddMonths(2), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 1, 15).AddMonths(-1), DateTime(2023, 12, 15));
}

TEST(DateTime, ReadsOnlyExactDates) {
    EXPECT_EQ(DateTime::ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), DateTime(1994, 11, 6, 8, 49, 37));
    EXPECT_EQ(DateTime::ParseIso("1994-11-06T08:49:37Z"), DateTime(1994, 11, 6, 8, 49, 37));
    // In turn: no text, a wrong weekday, a 31st of November, hour 24, no zone, and a misspelt
    // month.
    for (const char* text :
         {"", "Mon, 06 Nov 1994 08:49:37 GMT", "Sun, 31 Nov 1994 08:49:37 GMT", "Sun, 06 Nov 1994 24:49:37 GMT",
          "Sun, 06 Nov 1994 08:49:37", "Sun, 06 Now 1994 08:49:37 GMT"})
        EXPECT_FALSE(DateTime::ParseHttpDate(text)) << text;
}

TEST(TimeSpan, WritesOnlyThePartsThatItNeeds) {
    EXPECT_EQ(TimeSpan::FromHours(2).ToString(), "02:00:00");
    // 90061.5 seconds are 86400 + 3600 + 60 + 1.5; the fraction has seven digits because a tick is
    // 100 ns.
    EXPECT_EQ(TimeSpan::FromSeconds(-90061.5).ToString(), "-1.01:01:01.5000000");
}

using Clock = Testing::EngineTest;

TEST_F(Clock, VirtualTimeFollowsTheFrames) {
    Install<IClock>(std::make_shared<VirtualClock>(DateTime(2025, 3, 10, 23), TimeSpan::FromHours(2)));
    // Three frames of 20 seconds make the one minute below; the offset of two hours then carries
    // local time past midnight.
    Step(3, 20);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2025, 3, 10, 23, 1));
    EXPECT_EQ(DateTime::Now(), DateTime(2025, 3, 11, 1, 1));
}

} // namespace
