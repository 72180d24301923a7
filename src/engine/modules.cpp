#include "engine/modules.h"

#include "engine/core/frame_loop.h"
#include "engine/core/task_state.h"

namespace Engine {

void InstallModules() {
    FrameLoop::Add(FramePhase::Tasks, &Detail::TaskState::ResumeReady);

    // The steps of one phase run in this order: the interface, for one, routes the pointer after the input is read.
    InstallScene();
    InstallPlatform();
    InstallInput();
    InstallPhysics();
    InstallRender();
    InstallText();
    InstallParticles();
    InstallTween();
    InstallAnimation();
    InstallCamera();
    InstallUi();
    InstallAudio();
}

} // namespace Engine
