/*
 * Sends random input to the game until a number of frames has passed, while keeping clear of the
 * ways to quit. Run alternates one action with a short rest, and Act picks the action by the top
 * screen or leaves it to weighted habits. Gestures step the driver themselves between press and
 * release, and release whatever they pressed. All choices draw from one random stream, so adding
 * or removing a single draw changes everything after it.
 */
#include "playtest/monkey.h"

#include "engine/application.h"
#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/platform/display.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "playtest/driver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

using namespace Engine;

namespace Playtest {

namespace {

constexpr int kLongestGesture = 40;
constexpr int kLongestRest = 12;
constexpr float kLongestWatch = 6;
/// Nearly anything else starts a run, and the monkey would see little but the road.
constexpr float kMenuCuriosity = 0.8f;
/// Escape abandons a run, so without this few would reach their end.
constexpr float kRunPatience = 0.85f;
/// The tester's menu has a button that wipes the data and quits; the exit screen is left with Escape instead.
constexpr std::string_view kQuittingLabel = "CLEAR ME";
// Input that text handling may trip over: markup opened but not finished, a closing tag alone, a
// bare format placeholder, and characters that take two, three and four bytes in UTF-8.
constexpr std::array kTexts{"0", "x y", "<color=#", "</color>", "{}", "\u017E\u8A9E\U0001F600"};

class Monkey {
public:
    // Mixing in the current frame gives a second monkey in the same play other choices than the
    // first, while the same seed and starting frame repeat the same ones.
    Monkey(Driver& driver, int frames)
        : m_Driver(driver),
          m_Random(driver.GetOptions().Launch.Seed ^ static_cast<std::uint64_t>(Time::Frame())),
          m_LastFrame(Time::Frame() + frames) {}

    void Run() {
        // Checked only between actions, so the last one may run past the end: at 60 frames a
        // second, Watch alone can take about 360 frames.
        while (Time::Frame() < m_LastFrame) {
            Act();
            m_Driver.Step(m_Random.Range(0, kLongestRest));
        }
    }

private:
    // On the game screen 85% of actions are drags, and the habits share the other 15%, so
    // PressEscape comes up in 0.15 * 7%, or about 1% of them.
    void Act() {
        const std::string screen = m_Driver.TopScreenName();
        if (screen == "ExitScreen")
            PressEscape();
        else if (screen == "MainMenuScreen" && m_Random.Value() < kMenuCuriosity)
            ClickAButton();
        else if (screen == "GameScreen" && m_Random.Value() < kRunPatience)
            Drag();
        else
            (this->*PickHabit())();
    }

    using Habit = void (Monkey::*)();

    // Takes each share off the percentage until it drops below zero: 50 leaves 8 after the first
    // share and -4 after the second, which picks ClickAnywhere. The shares must add up to 100, or
    // a high draw would run off the end of the table.
    Habit PickHabit() {
        constexpr std::pair<int, Habit> kShares[] = {{42, &Monkey::ClickAButton}, {12, &Monkey::ClickAnywhere},
                                                     {20, &Monkey::Drag},         {7, &Monkey::PressEscape},
                                                     {9, &Monkey::HoldAnyKey},    {2, &Monkey::Type},
                                                     {2, &Monkey::TurnWheel},     {2, &Monkey::UseTwoFingers},
                                                     {1, &Monkey::Minimise},      {3, &Monkey::Watch}};
        int percent = m_Random.Range(0, 100);
        return std::ranges::find_if(kShares, [&](const auto& share) { return (percent -= share.first) < 0; })->second;
    }

    template <class Range>
    Range::value_type Pick(const Range& range) {
        // The upper bound is exclusive, so the index stays in range, but the range must not be
        // empty.
        return range[m_Random.Range(0, static_cast<int>(range.size()))];
    }

    Vector2 AnyPoint() { return Display::Size() * Vector2{m_Random.Value(), m_Random.Value()}; }

    /// Blind taps alone would seldom hit anything. Now and then it aims at a button that is covered or disabled.
    void ClickAButton() {
        const auto buttons = m_Random.Value() < 0.9f ? Driver::ReachableButtons() : Scenes::FindComponents<Button>();
        Click(buttons.empty() ? AnyPoint() : Ui::ScreenRect(RectTransformOf(*Pick(buttons))).Center());
    }

    /// Whether a press or a release there would end the game.
    static bool WouldQuit(Vector2 point) {
        return std::ranges::any_of(Driver::ReachableButtons(), [&](const Ref<Button>& button) {
            const Ref<Text> label = button->GetComponentInChildren<Text>();
            return label && label->GetText() == kQuittingLabel &&
                   Ui::ScreenRect(RectTransformOf(*button)).Contains(point);
        });
    }

    void ClickAnywhere() { Click(AnyPoint()); }
    void PressEscape() { HoldKey(Key::Escape, 1); }
    void HoldAnyKey() { HoldKey(static_cast<Key>(Pick(Enumerators<Key>()).Value), GestureFrames()); }
    void Type() { Input::Inject(TextEvent{Pick(kTexts)}); }
    void TurnWheel() { Input::Inject(WheelEvent{m_Random.Range(-10.0f, 10.0f)}); }
    /// Long enough for a video or a countdown to end.
    void Watch() { m_Driver.RunFor(m_Random.Range(0.0f, kLongestWatch)); }

    /// Half the time in the top corners, which opens a tester's menu.
    void UseTwoFingers() {
        const Vector2 left = m_Random.Value() < 0.5f ? AnyPoint() : Display::Size() * Vector2(0.05f, 0.95f);
        // Mirrors the first finger: on a screen 1000 wide, 50 gives 950.
        const Vector2 right(Display::Size().x - left.x, left.y);
        if (WouldQuit(left) || WouldQuit(right))
            return;
        // Both fingers go down in the same frame and come up together; the ids 1 and 2 pair each
        // release with its press.
        for (const bool pressed : {true, false}) {
            Input::Inject(TouchEvent{1, left, pressed});
            Input::Inject(TouchEvent{2, right, pressed});
            m_Driver.Step(GestureFrames());
        }
    }

    void Minimise() {
        // The second pass undoes the first, so the game is left focused and running.
        for (const bool minimised : {true, false}) {
            Application::SetFocused(!minimised);
            Application::SetPaused(minimised);
            m_Driver.Step();
        }
    }

    int GestureFrames() { return m_Random.Range(1, kLongestGesture); }

    void Click(Vector2 point) {
        if (WouldQuit(point))
            return;
        Input::InjectClick(point);
        m_Driver.Step(2);
    }

    void Drag() {
        const Vector2 from = AnyPoint();
        const Vector2 to = AnyPoint();
        // Both ends are checked before the press, since a drag that has begun must also be
        // released. The points between need no check, as the button is neither pressed nor
        // released there.
        if (WouldQuit(from) || WouldQuit(to))
            return;
        const int frames = GestureFrames();
        Input::Inject(PointerButtonEvent{from, true});
        for (int frame = 1; frame <= frames; ++frame) {
            m_Driver.Step();
            Input::Inject(PointerMoveEvent{Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))});
        }
        Input::Inject(PointerButtonEvent{to, false});
        m_Driver.Step(2);
    }

    void HoldKey(Key key, int frames) {
        Input::Inject(KeyEvent{key, true});
        m_Driver.Step(frames);
        Input::Inject(KeyEvent{key, false});
        m_Driver.Step();
    }

    Driver& m_Driver;
    RandomStream m_Random;
    std::int64_t m_LastFrame;
};

} // namespace

void RunMonkey(Driver& driver, int frames) {
    Monkey(driver, frames).Run();
}

} // namespace Playtest
