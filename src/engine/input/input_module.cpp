/*
 * Makes reading the queued events the frame loop's Input step.
 */
#include "engine/core/frame_loop.h"
#include "engine/input/input.h"
#include "engine/modules.h"

namespace Engine {

void InstallInput() {
    FrameLoop::Add(FramePhase::Input, &Input::BeginFrame);
}

} // namespace Engine
