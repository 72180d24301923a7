#pragma once

#include "engine/math/math.h"

#include <cstdint>
#include <string>
#include <variant>

namespace Engine {

/// A and D are places on the keyboard, whatever its layout prints on them.
enum class Key { A, D, K, U, LeftArrow, RightArrow, Escape, Return, Backspace, Delete, Home, End };

/// Positions are in screen pixels, from the bottom left.
struct PointerMoveEvent {
    Vector2 Position;
};

struct PointerButtonEvent {
    Vector2 Position;
    bool Pressed;
};

/// A finger that landed or moved (`Pressed`), or lifted.
struct TouchEvent {
    std::int64_t Id;
    Vector2 Position;
    bool Pressed;
};

/// A press of a key that is already held is the keyboard's auto-repeat.
struct KeyEvent {
    Key Code;
    bool Pressed;
};

struct TextEvent {
    std::string Text; ///< UTF-8.
};

struct WheelEvent {
    float Notches; ///< Positive away from the player.
};

using InputEvent = std::variant<PointerMoveEvent, PointerButtonEvent, TouchEvent, KeyEvent, TextEvent, WheelEvent>;

} // namespace Engine
