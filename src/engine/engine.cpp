/*
 * Assembles the engine by calling each module's install function once, in a fixed order. The
 * modules hook themselves into the frame loop, as InstallInput does with its own phase.
 */
#include "engine/engine.h"

#include "engine/animation/animation_module.h"
#include "engine/audio/audio.h"
#include "engine/camera/camera_module.h"
#include "engine/core/frame_loop.h"
#include "engine/core/task_state.h"
#include "engine/input/input.h"
#include "engine/particles/particles_module.h"
#include "engine/physics/physics.h"
#include "engine/platform/localization.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/text/text_module.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace Engine {

void InstallEngine() {
    // The scheduler has no install function of its own, so its step is added here. It gives
    // suspended tasks their turn in the Tasks phase.
    FrameLoop::Add(FramePhase::Tasks, &Detail::TaskState::ResumeReady);
    InstallScene();
    InstallLocalization();
    InstallInput();
    InstallPhysics();
    InstallRender();
    InstallText();
    InstallParticles();
    InstallTweens();
    InstallAnimation();
    InstallVirtualCameras();
    InstallUi();
    InstallAudio();
}

} // namespace Engine
