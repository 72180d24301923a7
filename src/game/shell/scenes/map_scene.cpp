/*
 * Brings up the map in a fixed order: camera off, base set-up, map menu, camera on. The screen
 * holder and the command service it reports to are both registered by the scene, and each change
 * of the top screen passes from the one to the other.
 */
#include "game/shell/scenes/map_scene.h"

#include "engine/render/camera.h"
#include "engine/serialization/codecs.h"
#include "game/gui/menus/map_menu_screen.h"
#include "game/monetisation/notifications/mini_notification_service.h"
#include "game/shell/commands/map_command_service.h"
#include "game/shell/debug/debug_service.h"

#include <memory>

using namespace Engine;
using namespace Framework::Core;

namespace Orvalis::Game {

void MapScreenHolder::Initialize(Ref<IContext> context) {
    // Comes before the base set-up, so that the service is there for any change of screen reported
    // from then on.
    m_CommandService = context->Locator()->Get<Service::MapCommandService>();
    SceneScreenHolder::Initialize(context);
}

void MapScreenHolder::OnTopScreenChanged(ScreenType fromScreen, ScreenType toScreen) {
    m_CommandService->OnScreenChanged(fromScreen, toScreen);
}

void MapScene::Fields(FieldList& fields) {
    fields.Add("m_Camera", m_Camera);
    fields.Add("m_MapScreenHolder", m_MapScreenHolder);
}

Task<> MapScene::Initialize(Ref<IContext> gameContext) {
    // Precedes the wait below, so the map's camera does not draw during the set-up.
    m_Camera->SetEnabled(false);
    co_await BaseScene::Initialize(gameContext);
}

Task<> MapScene::StartScene() {
    co_await BaseScene::StartScene();
    co_await m_MapScreenHolder->Show(Gui::MapMenuScreen::ID, /*addOnTop=*/true).WaitForShow();
    // Waiting for the menu first keeps the camera from showing a map without its menu.
    m_Camera->SetEnabled(true);
}

Dependencies MapScene::RegisterServices() {
    return {
        m_MapScreenHolder,
        std::make_shared<Service::MapCommandService>(),
        std::make_shared<Notifications::MiniNotificationService>(),
        std::make_shared<Service::DebugService>(),
    };
}

} // namespace Orvalis::Game
