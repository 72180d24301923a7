#pragma once

#include "framework/gameloop/scene_service.h"

#include <memory>

namespace Game::Services {

/// The game's scenes by name. The main scene is the bottom of the stack; the map and the fight go on top of it.
class GameSceneService final : public Orvalis::GameLoop::SceneService, public Framework::Core::IInitializable<> {
public:
    using Operation = std::shared_ptr<Orvalis::GameLoop::ISceneOperation>;

    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}

    /// Puts the scene with which the game was launched on the stack, and brings it up.
    Engine::Task<> InitFirstScene();

    Operation LoadMainMenu(Orvalis::GameLoop::LoadingType type, const Framework::Core::DataObjects& sceneParams = {});
    Operation LoadMap(Orvalis::GameLoop::LoadingType type, const Framework::Core::DataObjects& sceneParams = {});
    Operation LoadFight(Orvalis::GameLoop::LoadingType type, const Framework::Core::DataObjects& sceneParams = {});
};

} // namespace Game::Services
