/*
 * Sets up the process-wide parts of the engine, steps its frames and takes everything down in a
 * fixed order. Pause, cover, focus and the wish to quit live in one global Status, which the
 * static methods change and Step and IsQuitRequested read.
 */
#include "engine/application.h"

#include "engine/assets/assets.h"
#include "engine/core/frame_loop.h"
#include "engine/core/globals.h"
#include "engine/core/launch_failure.h"
#include "engine/core/log.h"
#include "engine/core/task_state.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/modules.h"
#include "engine/platform/stop_signals.h"
#include "engine/scene/lifecycle.h"

#include <exception>
#include <utility>

namespace Engine {
namespace {

struct Status {
    bool Paused = false;
    Action Cover;
    bool Focused = true;
    bool QuitRequested = false;
};

} // namespace

std::filesystem::path DefaultAssetFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

Application::Application(const ApplicationOptions& options) {
    // Throws if the folder does not exist, before the random stream and the modules are set up.
    AssetFiles::AddRoot(options.AssetFolder);
    Random() = RandomStream(options.Seed);
    InstallModules();
}

Application::~Application() {
    // Each step runs even if one before it ran out of memory, which is logged: nothing may end the process here.
    const auto inOrder = [](const auto& step) {
        try {
            step();
        } catch (const std::exception& error) {
            try {
                LogError("The game could not close in order: {}", error.what());
            } catch (...) { // the memory to say so has run out too
            }
        }
    };
    inOrder([this] { End(); });
    inOrder(&Detail::TaskState::DropAll);
    inOrder(&Assets::UnloadAll);
    // The globals go last, since the steps before may still use them; the index of asset files is
    // one of them.
    inOrder(&DestroyGlobals);
}

void Application::End() {
    // The flag is set before the call, so the destructor does not repeat a Quit that threw.
    if (!std::exchange(m_Ended, true))
        Lifecycle::Quit();
}

void Application::Step(double realDelta) {
    // A copy, so that the action may replace or lift the cover while it runs.
    if (const Action cover = Global<Status>().Cover) {
        Time::AdvanceRealtime(realDelta);
        FrameLoop::RunCoveredFrame(cover);
    } else {
        Time::Advance(realDelta);
        FrameLoop::RunFrame();
    }
}

void Application::SetPaused(bool paused) {
    const bool wasPaused = IsPaused();
    Global<Status>().Paused = paused;
    // Compares the combined state: pausing under a cover notifies nobody, and neither does lifting
    // the cover while the game is still paused.
    if (IsPaused() != wasPaused)
        Lifecycle::NotifyPause(!wasPaused);
}

void Application::SetCover(Action onFrame) {
    const bool wasPaused = IsPaused();
    Global<Status>().Cover = std::move(onFrame);
    if (IsPaused() != wasPaused)
        Lifecycle::NotifyPause(!wasPaused);
}

void Application::SetFocused(bool focused) {
    if (std::exchange(Global<Status>().Focused, focused) != focused)
        Lifecycle::NotifyFocus(focused);
}

bool Application::IsPaused() {
    return Global<Status>().Paused || Global<Status>().Cover;
}

void Application::Quit() {
    // Only sets a flag, so the current frame runs to its end.
    Global<Status>().QuitRequested = true;
}

bool Application::IsQuitRequested() {
    return Global<Status>().QuitRequested || LaunchFailure() || StopSignals::Caught() != 0;
}

} // namespace Engine
