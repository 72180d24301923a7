/*
 * Declares a sliding dialog that takes no set-up argument and whose OK button ends the
 * application.
 */
#pragma once

#include "game/gui/sliding_screen.h"

namespace Engine {
class Button;
}

namespace Orvalis::Game::Gui {

/// Asks before the application quits.
class ExitScreen final : public ::Gui::Screens::SlidingScreenView<ExitScreen>,
                         public Framework::Core::IInitializable<> {
public:
    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}

    // Quits directly, without closing the screen first.
    void ExitApplication();

private:
    Engine::Ref<Engine::Button> m_OkButton;
};

} // namespace Orvalis::Game::Gui
