#pragma once

#include "app/launch.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "framework/core/dependencies/context.h"
#include "framework/core/dependencies/locator.h"
#include "framework/core/namespaces.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class Button;
}

namespace Playtest {

/// The game did not do what a step expects of it, or the step is malformed.
class StepFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    App::LaunchOptions Launch{.VirtualStart = Engine::DateTime(2025, 3, 10, 15)};
    int FramesPerSecond = 60;
    /// Whether log lines also go to the standard error stream.
    bool EchoLog = false;
};

/// Plays one launch of the real game on virtual time, as fast as it can. It acts only as a player could, through
/// pointer and key events, though it may look at everything.
class Driver {
public:
    /// The game starts with the first frame; until then, its outside services can be replaced or told to fail.
    explicit Driver(const Options& options);

    /// Carries out steps such as "wait:MainMenuScreen tap:m_OptionsButton"; steps.cpp has them all.
    void Run(std::string_view steps);
    /// One step, whose argument may hold spaces. No step can follow the player's quitting.
    void RunOne(std::string_view step);

    /// Throws a StepFailure once a failure has ended the launch (see `Engine::EndLaunch`).
    void Step(int frames = 1);
    void RunFor(double seconds);
    /// Steps until the condition holds. After that many seconds it throws a StepFailure about `awaited`.
    void RunUntil(const std::function<bool()>& condition, std::string_view awaited, double seconds = 30);

    /// Clicks the element where the pointer really reaches it. Waits for that, if something covers it.
    void Tap(const Engine::Ref<Engine::Component>& element);

    /// The buttons that a click would reach now.
    static std::vector<Engine::Ref<Engine::Button>> ReachableButtons();
    static bool CanReach(const Engine::Component& element);

    /// Ends the launch as closing the window does. The log stays readable, and so does the failure that ended the
    /// launch, if one did, on the way out included.
    void Quit();
    const std::optional<std::string>& Failure() const { return m_Failure; }

    /// The top screen of the active scene; false while there is none.
    Engine::Ref<Engine::Component> TopScreen() const;
    std::string TopScreenName() const;
    /// False while a screen operation runs.
    bool IsInputFree() const;

    /// A service of the active scene or of the application; false if there is none yet.
    template <class T>
    Engine::Ref<T> Service() const {
        const auto locator = Locator();
        return locator ? locator->Get<T>() : nullptr;
    }

    /// "screen=<class> state=<GameplayState> level=<n> coins=<n>"
    std::string Summary() const;
    /// The error lines of the log. Taking them marks them as expected.
    const std::vector<std::string>& Errors() const { return m_Errors; }
    std::vector<std::string> TakeErrors() { return std::exchange(m_Errors, {}); }
    /// The warning lines of the log.
    const std::vector<std::string>& Warnings() const { return m_Warnings; }

    const Options& GetOptions() const { return m_Options; }
    double FrameTime() const { return 1.0 / m_Options.FramesPerSecond; }

    /// Raised before and after each frame.
    std::function<void()> BeforeFrame;
    std::function<void()> OnFrame;

private:
    /// A signal to stop, caught at any time, ends the steps.
    static void ThrowIfStopped();
    void OnLog(Engine::LogLevel level, std::string_view line);
    Engine::Ref<Framework::Core::ILocator> Locator() const;

    Options m_Options;
    std::vector<std::string> m_Errors;
    std::vector<std::string> m_Warnings;
    Engine::LogSink m_Sink;
    std::optional<App::Launch> m_Launch;
    std::optional<std::string> m_Failure; ///< Kept from the launch's end.
    bool m_Started = false;
};

} // namespace Playtest
