#pragma once

#include "engine/core/ref.h"
#include "engine/ui/pointer.h"

#include <vector>

namespace Engine {

/// Turns the frame's input into the events of pointer.h.
class PointerRouter {
public:
    void Update();

private:
    void Press();
    void Move();
    void Release();
    /// Returns the handlers that had the press.
    std::vector<Ref<IPointerHandler>> EndPress();

    PointerEvent m_Event;
    std::vector<Ref<IPointerHandler>> m_Pressed;
    std::vector<Ref<IDragHandler>> m_Dragged;
    bool m_Dragging = false;
};

} // namespace Engine
