#pragma once

#include "framework/gameloop/base_scene.h"

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Demo::Purchasing {
class IProductPurchasingModule;
}

namespace Engine {
class Camera;
}

namespace Gameplay {
class GameplayDirector;
}

namespace Orvalis::Game {

class GameScreenHolder;

/// The root of the scene in which the game is played. Its camera is on only while the scene is active.
class MainScene final : public GameLoop::BaseScene {
public:
    using PurchasingModules =
        std::unordered_map<std::type_index, std::shared_ptr<Demo::Purchasing::IProductPurchasingModule>>;

    void Fields(Engine::FieldList& fields) override;

    Engine::Task<> Initialize(Engine::Ref<Framework::Core::IContext> gameContext) override;
    /// Ends once the main menu is shown.
    Engine::Task<> StartScene() override;
    Engine::Task<> Activate(std::shared_ptr<Framework::Core::RuntimeDataDelivery> dataDelivery) override;
    void DeActivate() override;

    /// A new module for each class of product settings. These are not the ones that the scene registers.
    static PurchasingModules GetPurchasingModules();

private:
    Framework::Core::Dependencies RegisterServices() override;
    Engine::Task<> LoadScreen();

    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<GameScreenHolder> m_GameScreenHolder;
    Engine::Ref<::Gameplay::GameplayDirector> m_GameplayDirector;
    /// Further components of the scene that are services, the camera manager and the slow motion among them.
    std::vector<Engine::Ref<Engine::Object>> m_AditionalServices;
};

} // namespace Orvalis::Game
