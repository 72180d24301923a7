#pragma once

#include "engine/core/delegate.h"

#include <cstdint>
#include <filesystem>

namespace Engine {

/// The folder "assets" beside the running program.
std::filesystem::path DefaultAssetFolder();

struct ApplicationOptions {
    std::filesystem::path AssetFolder = DefaultAssetFolder();
    std::uint64_t Seed = 0;
};

/// One launch of the engine; there is at most one at a time. It has no window and no clock of its own: whoever made it
/// installs the back ends and steps it. Everything process-wide ends with it.
class Application {
public:
    explicit Application(const ApplicationOptions& options = {});
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Ends the application if `End` has not, drops the pending tasks, frees the assets and everything process-wide.
    ~Application();

    /// The way out, the same however the game ends: tells the components of the quit, which write what they owe, and
    /// destroys every scene object. What failed on the way is reported with `EndLaunch`, and `LaunchFailure` can be
    /// read until the application is destroyed. No frame may follow.
    void End();

    /// Runs one frame, `realDelta` seconds after the last.
    void Step(double realDelta);

    /// A change is passed on to the components of active objects.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
    /// Lays something over the game, such as a full-screen ad; an empty action lifts it. The game counts as paused, and
    /// from the next frame on it stands still: only real time passes, and `onFrame` runs in place of its phases.
    static void SetCover(Action onFrame);
    static bool IsPaused();

    /// Asks whoever steps the application to stop after this frame. So does `EndLaunch`, for a failure, and so does a
    /// signal that `StopSignals` caught.
    static void Quit();
    static bool IsQuitRequested();

private:
    bool m_Ended = false;
};

} // namespace Engine
