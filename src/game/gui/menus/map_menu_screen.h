#pragma once

#include "framework/core/dependencies/lifecycle.h"
#include "framework/screens/screen.h"

namespace Engine {
class Button;
}

namespace Game::Services {
class GameSceneService;
}

namespace Orvalis::Game::Gui {

/// The map scene's menu. Both of its buttons are optional.
class MapMenuScreen final : public Framework::Screens::ScreenView<MapMenuScreen>,
                            public Framework::Core::IInitializable<> {
public:
    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}

private:
    void StartFight();
    /// Closes the whole scene, not just this screen.
    void Close();

    Engine::Ref<Engine::Button> m_FightButton;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<::Game::Services::GameSceneService> m_GameSceneService;
};

} // namespace Orvalis::Game::Gui
