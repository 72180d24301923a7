#pragma once

#include "engine/core/delegate.h"

namespace Engine {

/// The steps of one frame, in order.
enum class FramePhase {
    Input,
    Services, ///< answers from outside the game arrive
    Physics,
    Start,
    Update,
    Tasks,
    Tweens,
    Animation,
    LateUpdate,
    Cameras,
    Effects, ///< particles and sound
    Layout,
    Draw,
    Destruction,
};

namespace FrameLoop {

/// Runs `step` in that phase of every frame, after the steps added to it earlier.
void Add(FramePhase phase, Action step);

/// Runs all phases once. An exception from one step is logged and the frame goes on.
void RunFrame();
/// Runs only the phases that read input and present the picture and the sound, with `cover` after the input.
void RunCoveredFrame(const Action& cover);

} // namespace FrameLoop
} // namespace Engine
