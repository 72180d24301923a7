#pragma once

#include "engine/tween/tween.h"
#include "framework/core/dependencies/lifecycle.h"
#include "framework/screens/screen.h"

namespace Engine {
class Button;
class RectTransform;
} // namespace Engine

namespace Gameplay {
class EnemyDirector;
}

namespace Gui::Widgets {
class ComboMeter;
}

namespace Orvalis::Game::Gui {

/// Stays up while a level is played. Its title slides in for as long as a full combo meter runs down.
class GameScreen final : public Framework::Screens::ScreenView<GameScreen>, public Framework::Core::IInitializable<> {
public:
    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override;

    /// May be false; the screen gives it no behaviour.
    const Engine::Ref<Engine::Button>& CloseButton() const { return m_CloseButton; }
    const Engine::Ref<::Gui::Widgets::ComboMeter>& ComboMeter() const { return m_ComboMeter; }
    const Engine::Ref<Engine::RectTransform>& ComboTitle() const { return m_ComboTitle; }

private:
    void OnCombo(bool active);

    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<::Gui::Widgets::ComboMeter> m_ComboMeter;
    Engine::Ref<Engine::RectTransform> m_ComboTitle;
    /// Siblings of the title that mark its two heights.
    Engine::Ref<Engine::RectTransform> m_ComboTitleShownPosition;
    Engine::Ref<Engine::RectTransform> m_ComboTitleHiddenPosition;

    Engine::Ref<Gameplay::EnemyDirector> m_EnemyDirector;
    Engine::Tween m_Tween;
};

} // namespace Orvalis::Game::Gui
