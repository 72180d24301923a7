/*
 * Takes the scene the game starts in through its start-up steps and loads the other scenes by the
 * names held in the settings. The settings must therefore be loaded before any of these methods
 * except Initialize is called.
 */
#include "game/shell/scenes/game_scene_service.h"

#include "game/data/settings/general_settings.h"
#include "game/data/settings/settings_manager.h"

#include <cstddef>

using namespace Engine;
using namespace Framework::Core;
using namespace Orvalis::GameLoop;
using Quenwick::Settings::SettingsManager;

namespace Game::Services {

namespace {
constexpr std::size_t kSceneCapacity = 8;
}

void GameSceneService::Initialize(Ref<IContext> context) {
    SceneService::Initialize(context, kSceneCapacity);
}

Task<> GameSceneService::InitFirstScene() {
    const auto first = std::make_shared<LoadedSceneContext>(SettingsManager::SceneSettings()->InitScene);
    // This scene is already open, so it is looked up by name instead of being loaded. The steps
    // below then run strictly in turn: registration, initialisation, start, activation.
    first->Scene = Scenes::Find(first->SceneName());

    co_await RegisterLoadedScene(first);
    co_await SceneInit(first);
    co_await StartScene(first);
    co_await ActivateScene(first);
}

GameSceneService::Operation GameSceneService::LoadMainMenu(LoadingType type, const DataObjects& sceneParams) {
    // The main scene's name comes from the scene settings, whereas the map and the fight take
    // theirs from the general settings.
    return LoadScene(SettingsManager::SceneSettings()->MainScene, type, sceneParams);
}

GameSceneService::Operation GameSceneService::LoadMap(LoadingType type, const DataObjects& sceneParams) {
    return LoadScene(SettingsManager::GeneralSettings()->MapSceneId, type, sceneParams);
}

GameSceneService::Operation GameSceneService::LoadFight(LoadingType type, const DataObjects& sceneParams) {
    return LoadScene(SettingsManager::GeneralSettings()->FightScreenId, type, sceneParams);
}

} // namespace Game::Services
