#pragma once

#include "engine/input/input_event.h"

#include <span>
#include <string>

namespace Engine {

struct Touch {
    std::int64_t Id;
    Vector2 Position;
};

/// What the player does in the current frame.
///
/// Events queue up and are read at the start of a frame. One that would hide an earlier event of the same frame waits
/// for the next: a click shorter than a frame is still a frame of `PointerDown` and `PointerHeld` at the place of the
/// press, and then a frame of `PointerUp`.
namespace Input {

/// The pointer is the mouse with its left button, or the first finger. Screen pixels, from the bottom left.
Vector2 PointerPosition();
bool PointerHeld();
bool PointerDown(); ///< Pressed in this frame.
bool PointerUp();   ///< Released in this frame.

/// The fingers on the screen, oldest first. Valid until the next frame.
std::span<const Touch> Touches();

bool KeyHeld(Key key);
bool KeyDown(Key key);  ///< Pressed in this frame.
bool KeyTyped(Key key); ///< Pressed or auto-repeated in this frame.

/// The text typed in this frame, in UTF-8. It was typed after the frame's keys.
const std::string& TypedText();
/// Notches turned in this frame, positive away from the player.
float Wheel();

/// The one way in, for the window, tests and tools alike.
void Inject(InputEvent event);
/// Injects a press and a release.
void InjectClick(Vector2 position);
void InjectKeyStroke(Key key);

/// The input phase calls this.
void BeginFrame();

} // namespace Input

} // namespace Engine
