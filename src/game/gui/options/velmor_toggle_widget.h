#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/tween/tween.h"
#include "framework/core/dependencies/lifecycle.h"
#include "framework/screens/screen_widget.h"

#include <vector>

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Orvalis::Game::Gui {

/// A switch whose knob slides to the right end of its track when it is on.
class VelmorToggleWidget : public Framework::Screens::ScreenWidget, public Framework::Core::IInitializable<> {
public:
    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}

    bool IsOn() const { return m_IsOn; }
    virtual void SetState(bool state, bool animate);
    void Toggle(bool animate) { SetState(!m_IsOn, animate); }
    void ToggleClick() { Toggle(true); }

    /// Raised by every SetState, with the new state.
    Engine::Event<bool> OnStateChanged;

protected:
    void OnHide(bool stayOnStack, bool isOnTop) override;

private:
    void KillTween() { m_Tween.Complete(); }

    bool m_IsOn = false;
    Engine::Ref<Engine::RectTransform> m_Panel;
    Engine::Ref<Engine::RectTransform> m_Handle;
    Engine::Ref<Engine::Button> m_HandleButton;
    std::vector<Engine::Ref<Engine::Image>> m_OffStateImages;

    Engine::Tween m_Tween;
};

} // namespace Orvalis::Game::Gui
