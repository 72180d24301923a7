#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace Utils {

/// Tells its owner of presses on its object's graphic.
class PointerEventListener final : public Engine::Component, public Engine::IPointerHandler {
public:
    bool IsPointerDown() const { return m_IsPointerDown; }

    void OnPointerDown(const Engine::PointerEvent&) override {
        m_IsPointerDown = true;
        OnPointerDownAction.Raise();
    }
    void OnPointerUp(const Engine::PointerEvent&) override { m_IsPointerDown = false; }

    Engine::Event<> OnPointerDownAction;

private:
    bool m_IsPointerDown = false;
};

} // namespace Utils
