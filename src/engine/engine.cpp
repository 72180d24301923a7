#include "engine/engine.h"

#include "engine/animation/animation_module.h"
#include "engine/camera/camera_module.h"
#include "engine/core/frame_loop.h"
#include "engine/core/task_state.h"
#include "engine/platform/localization.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

namespace Engine {

void InstallEngine() {
    FrameLoop::Add(FramePhase::Tasks, &Detail::TaskState::ResumeReady);
    InstallScene();
    InstallLocalization();
    InstallTweens();
    InstallAnimation();
    InstallVirtualCameras();
}

} // namespace Engine
