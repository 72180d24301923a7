#pragma once

#include "engine/core/delegate.h"
#include "engine/core/log.h"

#include <fmt/format.h>

#include <exception>
#include <string_view>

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

/// Runs all phases once. An exception from one step is logged by `LogFailure` and the frame goes on.
void RunFrame();
/// Runs only the phases that read input and present the picture and the sound, with `cover` after the input.
void RunCoveredFrame(const Action& cover);

/// Logs an error of work that may fail in every frame, as the frame's steps and the components' hooks do: the first
/// few times that the same line comes, it is written; after that it is counted, and the count is written once, when the
/// application ends.
void LogFailure(std::string_view line);

/// Calls `work`; an exception from it is logged by `LogFailure` in a line that starts with `where`, and the caller goes
/// on.
template <class Work>
void RunLogged(std::string_view where, Work&& work) {
    try {
        work();
    } catch (...) {
        LogFailure(fmt::format("{}: {}", where, Describe(std::current_exception())));
    }
}

} // namespace FrameLoop
} // namespace Engine
