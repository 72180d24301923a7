/*
 * Has the frame loop advance the global tween list in its tween phase.
 */
#include "engine/core/frame_loop.h"
#include "engine/core/globals.h"
#include "engine/modules.h"
#include "engine/tween/tween_list.h"

namespace Engine {

void InstallTween() {
    FrameLoop::Add(FramePhase::Tweens, [] { Global<Detail::TweenList>().AdvanceFrame(); });
}

} // namespace Engine
