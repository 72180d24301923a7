#include "game/shell/scenes/main_scene.h"

#include "game/gameplay/run/gameplay_director.h"
#include "game/gui/menus/main_menu_screen.h"
#include "game/shell/commands/main_scene_command_service.h"
#include "game/shell/scenes/game_screen_holder.h"

#include "engine/render/camera.h"
#include "engine/serialization/codecs.h"

using namespace Engine;
using namespace Framework::Core;

namespace Orvalis::Game {

void MainScene::Fields(FieldList& fields) {
    fields.Add("m_Camera", m_Camera);
    fields.Add("m_GameScreenHolder", m_GameScreenHolder);
    fields.Add("m_GameplayDirector", m_GameplayDirector);
    fields.Add("m_AditionalServices", m_AditionalServices);
}

Task<> MainScene::Initialize(Ref<IContext> gameContext) {
    m_Camera->SetEnabled(false);
    co_await BaseScene::Initialize(gameContext);
}

Task<> MainScene::StartScene() {
    co_await BaseScene::StartScene();
    co_await LoadScreen();
}

Task<> MainScene::LoadScreen() {
    const auto mainMenu = co_await m_GameScreenHolder->Show(Gui::MainMenuScreen::ID, true).WaitForShow();
    m_GameplayDirector->OnMainSceneLoaded(mainMenu);
}

Task<> MainScene::Activate(std::shared_ptr<RuntimeDataDelivery> dataDelivery) {
    const Task<> activation = BaseScene::Activate(std::move(dataDelivery));
    m_Camera->SetEnabled(true);
    return activation;
}

void MainScene::DeActivate() {
    m_Camera->SetEnabled(false);
    BaseScene::DeActivate();
}

Dependencies MainScene::RegisterServices() {
    Dependencies services{
        m_GameScreenHolder,
        std::make_shared<Service::MainSceneCommandService>(),
        m_GameplayDirector,
    };
    services.insert(services.end(), m_AditionalServices.begin(), m_AditionalServices.end());
    const Dependencies gameplayServices = m_GameplayDirector->RegisterGameplayServices();
    services.insert(services.end(), gameplayServices.begin(), gameplayServices.end());
    return services;
}

} // namespace Orvalis::Game
