/*
 * Turns a queue of injected events into a steady picture of each frame. Inject only appends;
 * BeginFrame clears what belonged to the last frame, then applies events in order until one
 * refuses. The queries read the resulting state, so their answers hold until the next BeginFrame.
 */
#include "engine/input/input.h"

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
    // A spent button has already shown something in this frame, and a second change would
    // overwrite it.
    bool IsSpent() const { return Changed || Repeated; }

    void Set(bool held) {
        // Both flags compare with the old Held, so Held must be assigned last.
        Changed = held != Held;
        Repeated = held && Held;
        Held = held;
    }
};

/// Each `Take` applies an event, or refuses it because it has to wait for the next frame.
struct State {
    void BeginFrame() {
        // Rebuilding from Held alone resets Changed and Repeated and keeps the button down across
        // frames.
        Pointer = {Pointer.Held};
        for (auto& [key, button] : Keys)
            button = {button.Held};
        NewTouches.clear();
        Text.clear();
        Wheel = 0;

        const auto take = [this](const auto& event) { return Take(event); };
        // A refused event stays at the front and holds back all behind it, which preserves their
        // order.
        while (!Queue.empty() && std::visit(take, Queue.front()))
            Queue.pop_front();
    }

    bool Take(const PointerMoveEvent& event) {
        // After a press or release the position is frozen for the frame, so that it stays the
        // place of the click. Without one, several moves collapse into the last.
        if (Pointer.Changed)
            return false;
        PointerPosition = event.Position;
        return true;
    }

    bool Take(const PointerButtonEvent& event) {
        // Shares the move's refusal, which also keeps a press and its release in separate frames.
        if (!Take(PointerMoveEvent{event.Position}))
            return false;
        Pointer.Set(event.Pressed);
        return true;
    }

    bool Take(const TouchEvent& event) {
        // An unknown finger is added only if it is pressed; the lift of an unknown one is ignored.
        const auto touch = std::ranges::find(Touches, event.Id, &Touch::Id);
        if (touch == Touches.end()) {
            if (event.Pressed) {
                Touches.push_back({event.Id, event.Position});
                NewTouches.push_back(event.Id);
            }
        } else if (event.Pressed) {
            touch->Position = event.Position;
        } else if (std::ranges::find(NewTouches, event.Id) != NewTouches.end()) {
            // A finger that landed in this frame must be seen in Touches for one frame before it
            // can lift.
            return false;
        } else {
            Touches.erase(touch);
        }
        return true;
    }

    bool Take(const KeyEvent& event) {
        Button& key = Keys[event.Code];
        // Repeats that come faster than frames are dropped: queued, they would hold up the release and all behind it.
        if (event.Pressed && key.Held && key.IsSpent())
            return true;
        // A press also waits once text has arrived, because a frame's text counts as typed after
        // its keys. A release need not wait for text.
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
    Vector2 PointerPosition;
    Button Pointer;
    std::vector<Touch> Touches;
    std::vector<std::int64_t> NewTouches;
    std::map<Key, Button> Keys;
    std::string Text;
    float Wheel = 0;
};

} // namespace

Vector2 Input::PointerPosition() {
    return Global<State>().PointerPosition;
}

bool Input::PointerHeld() {
    return Global<State>().Pointer.Held;
}

bool Input::PointerDown() {
    return Global<State>().Pointer.Down();
}

bool Input::PointerUp() {
    return Global<State>().Pointer.Changed && !Global<State>().Pointer.Held;
}

std::span<const Touch> Input::Touches() {
    return Global<State>().Touches;
}

bool Input::KeyHeld(Key key) {
    // Looking up a key that has had no event adds a released button for it.
    return Global<State>().Keys[key].Held;
}

bool Input::KeyDown(Key key) {
    return Global<State>().Keys[key].Down();
}

bool Input::KeyTyped(Key key) {
    return KeyDown(key) || Global<State>().Keys[key].Repeated;
}

const std::string& Input::TypedText() {
    return Global<State>().Text;
}

float Input::Wheel() {
    return Global<State>().Wheel;
}

void Input::Inject(InputEvent event) {
    Global<State>().Queue.push_back(std::move(event));
}

void Input::InjectClick(Vector2 position) {
    // The two events take effect in successive frames: PointerDown in the first, PointerUp in the
    // second.
    Inject(PointerButtonEvent{position, true});
    Inject(PointerButtonEvent{position, false});
}

void Input::InjectKeyStroke(Key key) {
    Inject(KeyEvent{key, true});
    Inject(KeyEvent{key, false});
}

void Input::BeginFrame() {
    Global<State>().BeginFrame();
}

} // namespace Engine
