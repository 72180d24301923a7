#pragma once

#include "engine/input/input.h"
#include "engine/math/rect.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

#include <fmt/format.h>

#include <ostream>
#include <string_view>
#include <utility>

namespace Engine {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("[{}, {}, {}, {}]", rect.X, rect.Y, rect.Width, rect.Height);
}

} // namespace Engine

namespace Testing {

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg.Min(), expected.Min()) < 0.01f && glm::distance(arg.Max(), expected.Max()) < 0.01f;
}

/// An application with one canvas that fits the screen, and a pointer.
class UiTest : public EngineTest {
protected:
    /// Replaces the canvas by one with these children, given as the members of a JSON object.
    void Show(std::string_view children) {
        Engine::DestroyImmediate(m_Canvas);
        m_Canvas = Spawn(fmt::format(
            R"({{"rect": {{}}, "components": {{"Canvas": {{}}, "CanvasScaler": {{}}}}, "children": {{{}}}}})",
            children));
        Step();
    }

    /// A component of the nearest object of that name.
    template <class T = Engine::RectTransform>
    Engine::Ref<T> Find(std::string_view name) const {
        return m_Canvas->GetTransform()->FindNearest(name).at(0)->GetComponent<T>();
    }
    Engine::Rect OnScreen(std::string_view name) const { return Engine::Ui::ScreenRect(*Find(name)); }

    void Send(Engine::InputEvent event) {
        Engine::Input::Inject(std::move(event));
        Step();
    }
    void Press(Engine::Vector2 point) { Send(Engine::PointerButtonEvent{point, true}); }
    void Release(Engine::Vector2 point) { Send(Engine::PointerButtonEvent{point, false}); }
    void Click(std::string_view name) {
        const Engine::Vector2 point = OnScreen(name).Center();
        Press(point);
        Release(point);
    }

    Engine::Ref<Engine::GameObject> m_Canvas;
};

} // namespace Testing
