#include "playtest/monkey.h"

#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/platform/display.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui.h"
#include "playtest/driver.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr int kLongestGesture = 40;
constexpr int kLongestRest = 12;

class Monkey {
public:
    Monkey(Driver& driver, int frames)
        : m_Driver(driver),
          m_Random(driver.GetOptions().Launch.Seed ^ static_cast<std::uint64_t>(Time::Frame())),
          m_LastFrame(Time::Frame() + frames) {}

    void Run() {
        while (Time::Frame() < m_LastFrame) {
            Act();
            m_Driver.Step(m_Random.Range(0, kLongestRest));
        }
    }

private:
    void Act() {
        const float choice = m_Random.Value();
        if (IsAskedToQuit())
            HoldKey(Key::Escape, 1);
        else if (choice < 0.45f)
            Click(PointOnAButton());
        else if (choice < 0.6f)
            Click(AnyPoint());
        else if (choice < 0.8f)
            Drag();
        else if (choice < 0.87f)
            HoldKey(Key::Escape, 1);
        else
            HoldKey(static_cast<Key>(Pick(Enumerators<Key>()).Value), m_Random.Range(1, kLongestGesture));
    }

    bool IsAskedToQuit() const { return m_Driver.TopScreenName() == "ExitScreen"; }

    template <class Range>
    Range::value_type Pick(const Range& range) {
        return range[m_Random.Range(0, static_cast<int>(range.size()))];
    }

    Vector2 AnyPoint() { return Display::Size() * Vector2{m_Random.Value(), m_Random.Value()}; }

    /// Blind taps alone would seldom hit anything.
    Vector2 PointOnAButton() {
        const auto buttons = Scenes::FindComponents<Button>();
        return buttons.empty() ? AnyPoint() : Ui::ScreenRect(RectTransformOf(*Pick(buttons))).Center();
    }

    void Click(Vector2 point) {
        Input::InjectClick(point);
        m_Driver.Step(2);
    }

    void Drag() {
        const Vector2 from = AnyPoint();
        const Vector2 to = AnyPoint();
        const int frames = m_Random.Range(1, kLongestGesture);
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
