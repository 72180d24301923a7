#pragma once

#include "framework/screens/core/holder_parts.h"

namespace Orvalis::Framework::Screens {

/// An invisible image over the whole interface that catches the pointer while its object is active.
class InputBlocker final : public Engine::Component, public Core::IInputBlocker {
public:
    /// Switching it on also raises it above its siblings.
    void SetBlocker(bool active) override;
    void SetParent(const Engine::Ref<Engine::Transform>& parent) override;

    /// Sets the object up as a blocker: gives it the image and stretches it over its parent.
    void CreateBlocker();
};

} // namespace Orvalis::Framework::Screens
