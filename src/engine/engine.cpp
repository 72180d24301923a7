#include "engine/engine.h"

#include "engine/core/frame_loop.h"
#include "engine/core/task_state.h"
#include "engine/scene/scene.h"

namespace Engine {

void InstallEngine() {
    FrameLoop::Add(FramePhase::Tasks, &Detail::TaskState::ResumeReady);
    InstallScene();
}

} // namespace Engine
