#pragma once

#include "framework/gameloop/base_scene.h"
#include "game/shell/scenes/scene_screen_holder.h"

namespace Engine {
class Camera;
}

namespace Orvalis::Game {

namespace Service {
class MapCommandService;
}

class MapScreenHolder final : public SceneScreenHolder {
public:
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;

private:
    void OnTopScreenChanged(ScreenType fromScreen, ScreenType toScreen) override;

    Engine::Ref<Service::MapCommandService> m_CommandService;
};

/// The root of the map, which lies on top of the main scene. Its camera comes on once the map menu is shown.
class MapScene final : public GameLoop::BaseScene {
public:
    void Fields(Engine::FieldList& fields) override;

    Engine::Task<> Initialize(Engine::Ref<Framework::Core::IContext> gameContext) override;
    Engine::Task<> StartScene() override;

private:
    Framework::Core::Dependencies RegisterServices() override;

    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<MapScreenHolder> m_MapScreenHolder;
};

} // namespace Orvalis::Game
