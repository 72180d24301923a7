#include "engine/platform/run_loop.h"

#include "engine/application.h"
#include "engine/core/launch_failure.h"
#include "engine/core/time.h"
#include "engine/platform/window.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace Engine {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// With vertical sync the monitor sets the pace. Sleeping a little less than that only matters where a driver does
/// not wait.
constexpr double kVSyncSlack = 0.9;

Seconds FrameInterval(const Window& window) {
    const int refreshRate = window.RefreshRate();
    if (Display::VSyncCount() > 0)
        return Seconds(kVSyncSlack * Display::VSyncCount() / refreshRate);
    // As on a phone, a target beyond the display's rate yields that rate: more frames would never be seen.
    const int target = Time::TargetFrameRate();
    return Seconds(1.0 / (target > 0 ? std::min(target, refreshRate) : refreshRate));
}

bool IsToEnd(const Window& window) {
    return window.CloseRequested() || window.Loss() || Application::IsQuitRequested();
}

} // namespace

void RunInRealTime(Application& application, Window& window) {
    auto lastFrame = SteadyClock::now();
    auto nextFrame = lastFrame;
    for (window.PollEvents(); !IsToEnd(window); window.PollEvents()) {
        Application::SetFocused(window.HasFocus());
        Application::SetPaused(window.IsMinimized());

        // The frame that follows a pause still runs, so that every module sees it.
        const auto now = SteadyClock::now();
        application.Step(Seconds(now - std::exchange(lastFrame, now)).count());
        while (window.IsMinimized() && !IsToEnd(window))
            window.WaitForEvents();
        window.Present(Display::VSyncCount());

        // A late frame is not made up for by hurrying the next ones.
        const auto interval = std::chrono::duration_cast<SteadyClock::duration>(FrameInterval(window));
        nextFrame = std::max(nextFrame + interval, SteadyClock::now());
        std::this_thread::sleep_until(nextFrame);
    }
    // The way out is a close's, but the game did not end by the player's choice.
    if (const auto& loss = window.Loss())
        EndLaunch(fmt::format("The game's window is lost, so the game ends: {}", *loss));
}

} // namespace Engine
