#include "engine/platform/preferences.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/file.h"
#include "framework/core/services/time_service.h"
#include "stress/failing_calls.h"
#include "stress/stress_test.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

using namespace Engine;
using namespace Testing;
using namespace testing;

namespace {

constexpr const char* kWarpRecord = "DEBUG_TIME_WARP_DEBUG_TIME_WARP_DATA_KEY";

/// A tester's launch with the time warp on.
class WarpedLaunch : public StressTest {
protected:
    void SetUp() override {
        Game();
        Preferences::SetInt("_d_e_qtXbhYq", 1);
        Play("wait:MainMenuScreen debug:Timer_Shift_+1hour");
        Quit();
    }

    std::int64_t MinutesAhead() {
        return std::llround(
            (Game().Service<Framework::Core::ITimeService>()->UtcNow() - DateTime::UtcNow()).TotalMinutes());
    }

    long WarpWarnings() {
        return std::ranges::count_if(Game().Warnings(), [](const std::string& line) {
            return line.find("time-warp record cannot be written") != std::string::npos;
        });
    }
};

TEST_F(WarpedLaunch, GoesOnWhenItsRecordCannotBeWritten) {
    for (FailingCalls (*disk)() : {&FailingCalls::FullDisk, &FailingCalls::ReadOnlyDisk}) {
        {
            // A folder that is read-only at launch is refused; this one turns so once the launch holds it.
            Game();
            const auto calls = disk();
            Play("wait:MainMenuScreen");
            EXPECT_EQ(MinutesAhead(), 60);
            // The shift grows each second, and its record is written each second.
            Play("debug:Timer_Speed_+1s/s debug:Timer_Speed_+1s/s debug:Timer_Speed_+1s/s seconds:120");
            EXPECT_THAT(MinutesAhead(), AllOf(Ge(65), Le(67)));
            EXPECT_THAT(WarpWarnings(), AllOf(Gt(0), Le(5)));
            Game().Quit();
        }
        EXPECT_THAT(Game().Warnings(), Contains(MatchesRegex("[0-9]+ more failed writes of the time-warp record")));
        Game().TakeErrors(); // those of the other files
        Quit();
        EXPECT_EQ(File::Read(Folder() / "LocalStorage" / fmt::format("{}.dat", kWarpRecord)),
                  R"({"Enabled":true,"TimeShift":{"_ticks":36000000000}})");
    }
}

} // namespace
