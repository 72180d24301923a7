#pragma once

#include "framework/core/dependencies/lifecycle.h"
#include "framework/screens/screen_widget.h"

namespace Engine {
class Button;
}

namespace Orvalis::Game::Gui {

/// A switch that moves an image between two markers. The markers are named for what a click there does: the image
/// rests at "PositionOff" while the state is true.
class ToggleButtonWidget : public Framework::Screens::ScreenWidget, public Framework::Core::IInitializable<> {
public:
    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override;

    virtual void SetState(bool state, bool animate);
    void ButtonClicked() { SetState(!State, true); }

    /// Writing it does not move the image.
    bool State = false;

private:
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Transform> m_ButtonToggleImage;
    Engine::Ref<Engine::Transform> m_PositionOn;
    Engine::Ref<Engine::Transform> m_PositionOff;
};

} // namespace Orvalis::Game::Gui
