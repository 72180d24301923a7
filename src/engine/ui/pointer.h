#pragma once

#include "engine/math/math.h"

namespace Engine {

/// In screen pixels.
struct PointerEvent {
    Vector2 Position;
    Vector2 PressPosition;
};

// An event goes to the nearest object, from the graphic that was hit upwards, that has an enabled handler for it.

class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every press, also if the object was deactivated meanwhile or the press became a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, if the pointer was released over the object on which it went down.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// A drag begins once a held pointer has moved a few pixels.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;

    /// Positive away from the player.
    virtual void OnWheel(float notches) = 0;
};

} // namespace Engine
