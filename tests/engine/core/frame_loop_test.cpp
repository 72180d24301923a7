/*
 * Runs failing steps through many frames and checks that the frame loop carries on, limits
 * repeated errors and adds up the rest at shutdown.
 */
#include "engine/core/frame_loop.h"
#include "support/engine_test.h"

#include <stdexcept>
#include <string>

using namespace Engine;
using namespace testing;

namespace {

class FrameLoopTest : public Testing::EngineTest {};

TEST_F(FrameLoopTest, AStepThatFailsInEveryFrameIsWrittenAFewTimesAndThenCountedOnce) {
    int frame = 0;
    FrameLoop::Add(FramePhase::Update, Engine::Action([&] {
                       if (++frame % 2 == 0)
                           throw std::runtime_error("out of room");
                   }));
    FrameLoop::Add(FramePhase::Draw, Engine::Action([&] {
                       if (frame == 7)
                           throw std::runtime_error("a picture is broken");
                   }));
    Step(2000);
    // Update throws on even frames, so 1000 times in 2000. Draw's error at frame 7 falls between
    // the failures of frames 6 and 8. Five Update errors are written, which leaves 995 for
    // Shutdown to count.
    EXPECT_THAT(TakeErrors(), ElementsAre("Update: out of room", "Update: out of room", "Update: out of room",
                                          "Draw: a picture is broken", "Update: out of room", "Update: out of room"));
    Shutdown();
    EXPECT_THAT(TakeErrors(), ElementsAre("995 more times: Update: out of room"));
}

} // namespace
