#pragma once

#include "framework/screens/core/holder_parts.h"

#include <typeindex>

namespace Engine {
class CanvasGroup;
}

namespace Orvalis::Framework::Screens {

/// Fades in over the screens while a new one loads. With a background renderer on its object it first renders the
/// background that the new screen will stand on, and releases it again unless that screen uses it.
class ScreenLoadingOverlay final : public Engine::Component, public Core::IScreenLoadingOverlay {
public:
    void Fields(Engine::FieldList& fields) override;

    void Init() override;
    Engine::Task<> Show(std::type_index descriptor, Engine::Ref<IScreenItem> screenItem) override;
    /// May come while Show is still at work.
    void Hide(bool hasOwnBackground) override;

private:
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    float m_FadeInTime = 0.1f;
    bool m_FadeIn = true;

    Engine::Ref<Core::IScreenBackground> m_ScreenBackground;
    Core::OptionalScreenType m_Type;
    bool m_Visible = false;
};

} // namespace Orvalis::Framework::Screens
