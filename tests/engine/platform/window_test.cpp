#include "engine/platform/window.h"
#include "support/engine_test.h"

#include <sched.h>

#include <cstdlib>

using namespace Engine;

namespace {

using WindowTest = Testing::EngineTest;

// Mesa's software renderer reads its number of threads from the environment as it loads.
TEST_F(WindowTest, LeavesOneOfTheCoresThatTheProcessMayUseToTheGame) {
    constexpr int kCores = 4;
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof(allowed), &allowed), 0);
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
    unsetenv("LP_NUM_THREADS");
    {
        const Window window({.Offscreen = true});
    }
    sched_setaffinity(0, sizeof(allowed), &allowed);
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "3");
}

} // namespace
