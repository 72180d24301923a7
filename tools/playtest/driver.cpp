/*
 * Plays the game from a script by stepping its launch frame by frame in virtual time. Run splits
 * the script into steps and RunOne executes each; waiting and tapping come down to Step, the one
 * place where frames advance and where stop signals and a failed launch are noticed. Whatever goes
 * wrong in a step surfaces as a StepFailure that also says where the game stood. The game's state
 * is read through services found in the top scene, which may be missing, so the queries allow for
 * null.
 */
#include "playtest/driver.h"

#include "engine/animation/clip_animation.h"
#include "engine/core/enum_names.h"
#include "engine/core/type_name.h"
#include "engine/input/input.h"
#include "engine/platform/stop_signals.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui.h"
#include "framework/gameloop/base_scene.h"
#include "framework/screens/holder/screen_holder.h"
#include "game/data/modules/common_user_data.h"
#include "game/data/user/user.h"
#include "game/gameplay/run/gameplay_director.h"
#include "playtest/steps.h"

#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <exception>
#include <iostream>
#include <limits>
#include <sstream>

using namespace Engine;

namespace Playtest {

namespace {

constexpr double kSecondsToUncover = 5;

/// The root of the scene on top, which is the last one whose objects are switched on.
Ref<Orvalis::GameLoop::BaseScene> FindTopScene() {
    Ref<Orvalis::GameLoop::BaseScene> top;
    for (const Ref<GameObject>& root : Scenes::AllRootObjects()) {
        if (const auto scene = root->GetComponent<Orvalis::GameLoop::BaseScene>(); scene && root->IsActiveSelf())
            top = scene;
    }
    return top;
}

/// A point at which the pointer reaches the element: its middle, if possible.
std::optional<Vector2> FindReachablePoint(const RectTransform& element) {
    // Tries up to 25 points, a row at a time from the middle outwards. For an area at (10, 20) of
    // 200 by 100 the first is (110, 70) and the second (70, 70). A hit on a child, such as a
    // button's label, counts too, and a fully covered element gives nullopt.
    const Rect area = Ui::ScreenRect(element);
    for (const float y : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
        for (const float x : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
            Vector2 point = area.Min() + area.Size() * Vector2(x, y);
            if (const auto hit = Ui::HitTest(point); hit && hit->GetTransform()->IsChildOf(element))
                return point;
        }
    }
    return std::nullopt;
}

} // namespace

// The game is not started here but by the first Step, which leaves the caller time to set
// BeforeFrame and OnFrame.
Driver::Driver(const Options& options)
    : m_Options(options),
      m_Sink([this](LogLevel level, std::string_view line) { OnLog(level, line); }),
      m_Launch(std::in_place, options.Launch) {
    Graphics::SetDrawsEveryFrame(false);
}

// Steps are separated by white space, so none can contain any. The first that fails throws, and
// the rest are not run.
void Driver::Run(std::string_view steps) {
    std::istringstream words{std::string(steps)};
    for (std::string step; words >> step;)
        RunOne(step);
}

void Driver::RunOne(std::string_view step) {
    try {
        // These checks sit inside the try so that their failures also get the step's name and the
        // summary.
        ThrowIfStopped();
        if (Application::IsQuitRequested())
            throw StepFailure("the game has quit");
        RunStep(*this, step);
    } catch (const std::exception& error) {
        // The earliest logged error is added because later ones often just follow from it.
        const std::string cause = m_Errors.empty() ? "" : "; first error: " + m_Errors.front();
        throw StepFailure(fmt::format("{}: {} ({}{})", step, error.what(), Summary(), cause));
    }
}

void Driver::Step(int frames) {
    // The flag is set before Start is called, so a start that throws is not tried again. Step(0)
    // starts the game without running a frame.
    if (!std::exchange(m_Started, true))
        m_Launch.value().Start();
    for (int i = 0; i < frames; ++i) {
        // The step under way may wait long in virtual time; a signal to stop means now.
        ThrowIfStopped();
        if (BeforeFrame)
            BeforeFrame();
        m_Launch.value().Step(FrameTime());
        // Comes before the check for failure, so that the frame in which the launch fails is still
        // seen by the hook.
        if (OnFrame)
            OnFrame();
        // Nothing that a step waits for comes after that.
        if (const auto& failure = m_Launch.value().Failure())
            throw StepFailure("the launch has ended: " + *failure);
    }
}

void Driver::ThrowIfStopped() {
    if (const int signal = StopSignals::Caught())
        throw StepFailure(fmt::format("stopped by a signal ({})", strsignal(signal)));
}

void Driver::Quit() {
    if (!m_Launch)
        return;
    m_Launch->End();
    // Read after End and before the reset, which destroys the launch that holds it. A second Quit
    // does nothing.
    m_Failure = m_Launch->Failure();
    m_Launch.reset();
}

void Driver::RunFor(double seconds) {
    // Rounds to whole frames: at 60 frames a second, 0.5 seconds are 30 frames and 0.005 seconds
    // are none. The limit is checked first because converting a double that is too large for an
    // int is undefined.
    const double frames = std::round(seconds / FrameTime());
    if (frames > std::numeric_limits<int>::max())
        throw StepFailure("that is too long a time");
    Step(static_cast<int>(frames));
}

void Driver::RunUntil(const std::function<bool()>& condition, std::string_view awaited, double seconds) {
    // The condition is tested before any frame runs, so one that already holds costs none. The
    // wait is counted in game time, not by the clock.
    for (double waited = 0; !condition(); waited += FrameTime()) {
        if (waited > seconds)
            throw StepFailure(fmt::format("waited {} seconds in vain for {}", seconds, awaited));
        Step();
    }
}

void Driver::Tap(const Ref<Component>& element) {
    // A screen's entrance would carry the element away between the press and the release.
    const auto screen = TopScreen();
    const bool isOnScreen = screen && element->GetTransform()->IsChildOf(*screen->GetTransform());
    if (const auto entrance = isOnScreen ? screen->GetComponent<ClipAnimation>() : nullptr)
        RunUntil([&] { return !entrance->IsPlaying(); }, "the end of the screen's entrance");

    std::optional<Vector2> point;
    // The condition stores the point that it finds, so `point` is set whenever RunUntil returns;
    // running out of time throws instead.
    RunUntil([&] { return (point = FindReachablePoint(RectTransformOf(*element))).has_value(); },
             fmt::format("the pointer to reach \"{}\"", element->Name()), kSecondsToUncover);
    Input::InjectClick(*point);
    Step(2); // one for the press, one for the release
}

std::vector<Ref<Button>> Driver::ReachableButtons() {
    auto buttons = Scenes::FindComponents<Button>();
    // Interactable is asked first, as it spares disabled buttons the search for a reachable point.
    std::erase_if(buttons, [](const Ref<Button>& button) { return !button->Interactable() || !CanReach(*button); });
    return buttons;
}

bool Driver::CanReach(const Component& element) {
    return FindReachablePoint(RectTransformOf(element)).has_value();
}

Ref<Component> Driver::TopScreen() const {
    // There is no holder until a scene offers one, and then the result is null.
    const auto holder = Service<Framework::Screens::ScreenHolder>();
    return holder ? holder->GetTopOnStack().As<Component>() : nullptr;
}

std::string Driver::TopScreenName() const {
    const Component* screen = TopScreen().Get();
    // Dereferencing makes typeid give the screen's actual class, such as WinScreen, rather than
    // Component.
    return screen ? TypeName(typeid(*screen)) : "none";
}

bool Driver::IsInputFree() const {
    const auto holder = Service<Framework::Screens::ScreenHolder>();
    return holder && !holder->IsInputBlocked();
}

// Also goes into the messages of failed steps, which can come before the services exist; a missing
// one shows as "none" or 0. A typical result is "screen=MainMenuScreen state=Ready level=3
// coins=109".
std::string Driver::Summary() const {
    const auto director = Service<Gameplay::GameplayDirector>();
    const auto user = Service<Quenwick::User::User>();
    const auto progress = user ? user->Data()->CommonData : nullptr;
    return fmt::format("screen={} state={} level={} coins={}", TopScreenName(),
                       director ? EnumName(director->GetGameplayState()) : "none", progress ? progress->Level() : 0,
                       progress ? progress->Coins() : 0);
}

void Driver::OnLog(LogLevel level, std::string_view line) {
    // Errors and warnings are kept whether or not the log is echoed; RunOne quotes the first
    // error.
    if (level == LogLevel::Error)
        m_Errors.emplace_back(line);
    if (level == LogLevel::Warning)
        m_Warnings.emplace_back(line);
    if (m_Options.EchoLog)
        std::cerr << EnumName(level) << ": " << line << '\n';
}

Ref<Framework::Core::ILocator> Driver::Locator() const {
    // Looked up anew on each call, because another scene may have come on top since the last one.
    const auto scene = FindTopScene();
    return scene && scene->GetContext() ? scene->GetContext()->Locator() : nullptr;
}

} // namespace Playtest
