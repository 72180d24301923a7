/*
 * Checks that an offscreen window leaves the game its share of the machine. One test narrows the
 * cores of the process and reads the thread count that the window puts into the environment; the
 * other counts the frames that the real-time loop runs in half a second.
 */
#include "engine/application.h"
#include "engine/core/frame_loop.h"
#include "engine/core/time.h"
#include "engine/platform/display.h"
#include "engine/platform/run_loop.h"
#include "engine/platform/window.h"
#include "support/engine_test.h"

#include <sched.h>

#include <chrono>
#include <cstdlib>

using namespace Engine;

namespace {

using WindowTest = Testing::EngineTest;

// Mesa's software renderer reads its number of threads from the environment as it loads.
TEST_F(WindowTest, LeavesOneOfTheCoresThatTheProcessMayUseToTheGame) {
    constexpr int kCores = 4;
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof(allowed), &allowed), 0);
    // With no more than four cores to begin with, counting those of the machine could give the
    // same answer as counting the allowed ones.
    if (CPU_COUNT(&allowed) <= kCores)
        GTEST_SKIP() << "needs more than " << kCores << " cores";
    cpu_set_t fewer;
    CPU_ZERO(&fewer);
    for (int core = 0, taken = 0; taken < kCores; ++core) {
        if (CPU_ISSET(core, &allowed)) {
            CPU_SET(core, &fewer);
            ++taken;
        }
    }

    ASSERT_EQ(sched_setaffinity(0, sizeof(fewer), &fewer), 0);
    // A value left by an earlier window would otherwise be what the check reads.
    unsetenv("LP_NUM_THREADS");
    {
        const Window window({.Offscreen = true});
    }
    // The narrowed set would otherwise hold for the tests that follow.
    sched_setaffinity(0, sizeof(allowed), &allowed);
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "3");
}

// More frames than the display shows would only be thrown away. Fewer are fine: the machine may be busy.
TEST(RunInRealTimeTest, AimsAtNoMoreFramesThanTheDisplayShows) {
    constexpr auto kSpan = std::chrono::milliseconds(500);
    constexpr int kSlack = 3;
    for (const int target : {1000, 120, 0}) {
        Application application;
        Window window({.Offscreen = true});
        // At 60 Hz, half a second shows 30 frames, so up to 33 pass.
        const double shown = window.RefreshRate() * std::chrono::duration<double>(kSpan).count();
        Display::SetVSyncCount(0);
        Time::SetTargetFrameRate(target);
        int frames = 0;
        const auto end = std::chrono::steady_clock::now() + kSpan;
        FrameLoop::Add(FramePhase::Update, [&] {
            ++frames;
            if (std::chrono::steady_clock::now() >= end)
                Application::Quit();
        });
        RunInRealTime(application, window);
        EXPECT_LE(frames, shown + kSlack) << "with a target of " << target;
        EXPECT_GT(frames, 0);
    }
}

} // namespace
