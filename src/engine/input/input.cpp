#include "engine/input/input.h"

#include "engine/core/frame_loop.h"
#include "engine/core/globals.h"

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

namespace Engine {
namespace {

struct Button {
    bool Held = false;
    bool Changed = false; ///< In this frame.
    bool Repeated = false;

    bool Down() const { return Held && Changed; }
    bool IsSpent() const { return Changed || Repeated; }

    void Set(bool held) {
        Changed = held != Held;
        Repeated = held && Held;
        Held = held;
    }
};

/// Each `Take` applies an event, or refuses it because it has to wait for the next frame.
struct InputState {
    void BeginFrame() {
        Pointer = {Pointer.Held};
        for (auto& [key, button] : Keys)
            button = {button.Held};
        NewTouches.clear();
        Text.clear();
        Wheel = 0;

        const auto take = [this](const auto& event) { return Take(event); };
        while (!Queue.empty() && std::visit(take, Queue.front()))
            Queue.pop_front();
    }

    bool Take(const PointerMoveEvent& event) {
        if (Pointer.Changed)
            return false;
        PointerPosition = event.Position;
        return true;
    }

    bool Take(const PointerButtonEvent& event) {
        if (!Take(PointerMoveEvent{event.Position}))
            return false;
        Pointer.Set(event.Pressed);
        return true;
    }

    bool Take(const TouchEvent& event) {
        const auto touch = std::ranges::find(Touches, event.Id, &Touch::Id);
        if (touch == Touches.end()) {
            if (event.Pressed) {
                Touches.push_back({event.Id, event.Position});
                NewTouches.push_back(event.Id);
            }
        } else if (event.Pressed) {
            touch->Position = event.Position;
        } else if (std::ranges::find(NewTouches, event.Id) != NewTouches.end()) {
            return false;
        } else {
            Touches.erase(touch);
        }
        return true;
    }

    bool Take(const KeyEvent& event) {
        Button& key = Keys[event.Code];
        if (key.IsSpent() || (event.Pressed && !Text.empty()))
            return false;
        key.Set(event.Pressed);
        return true;
    }

    bool Take(const TextEvent& event) {
        Text += event.Text;
        return true;
    }

    bool Take(const WheelEvent& event) {
        Wheel += event.Notches;
        return true;
    }

    std::deque<InputEvent> Queue;
    Vector2 PointerPosition{0};
    Button Pointer;
    std::vector<Touch> Touches;
    std::vector<std::int64_t> NewTouches;
    std::map<Key, Button> Keys;
    std::string Text;
    float Wheel = 0;
};

InputState& State() {
    return Global<InputState>();
}

} // namespace

Vector2 Input::PointerPosition() {
    return State().PointerPosition;
}

bool Input::PointerHeld() {
    return State().Pointer.Held;
}

bool Input::PointerDown() {
    return State().Pointer.Down();
}

bool Input::PointerUp() {
    return State().Pointer.Changed && !State().Pointer.Held;
}

std::span<const Touch> Input::Touches() {
    return State().Touches;
}

bool Input::KeyHeld(Key key) {
    return State().Keys[key].Held;
}

bool Input::KeyDown(Key key) {
    return State().Keys[key].Down();
}

bool Input::KeyTyped(Key key) {
    return KeyDown(key) || State().Keys[key].Repeated;
}

const std::string& Input::TypedText() {
    return State().Text;
}

float Input::Wheel() {
    return State().Wheel;
}

void Input::Inject(InputEvent event) {
    State().Queue.push_back(std::move(event));
}

void Input::InjectClick(Vector2 position) {
    Inject(PointerButtonEvent{position, true});
    Inject(PointerButtonEvent{position, false});
}

void Input::InjectKeyStroke(Key key) {
    Inject(KeyEvent{key, true});
    Inject(KeyEvent{key, false});
}

void InstallInput() {
    FrameLoop::Add(FramePhase::Input, [] { State().BeginFrame(); });
}

} // namespace Engine
