/*
 * Turns the two buttons of the map menu into calls on the scene service. Initialize fetches the
 * service before it attaches the handlers, since both dereference it.
 */
#include "game/gui/menus/map_menu_screen.h"

#include "engine/serialization/codecs.h"
#include "engine/ui/controls/button.h"
#include "framework/core/extensions/ui_extensions.h"
#include "game/shell/scenes/game_scene_service.h"

using namespace Engine;

namespace Orvalis::Game::Gui {

void MapMenuScreen::Fields(FieldList& fields) {
    ScreenView::Fields(fields);
    fields.Add("m_FightButton", m_FightButton);
    fields.Add("m_CloseButton", m_CloseButton);
}

void MapMenuScreen::Initialize(Ref<Framework::Core::IContext> context) {
    m_GameSceneService = context->Locator()->Get<::Game::Services::GameSceneService>();
    if (m_FightButton)
        UIExtensions::AddListener(m_FightButton, {this, &MapMenuScreen::StartFight});
    if (m_CloseButton)
        UIExtensions::AddListener(m_CloseButton, {this, &MapMenuScreen::Close});
}

void MapMenuScreen::StartFight() {
    // Additive loading keeps the map loaded under the fight.
    m_GameSceneService->LoadFight(GameLoop::LoadingType::Additive);
}

void MapMenuScreen::Close() {
    // Names no scene, so it relies on the map being the topmost one when pressed.
    m_GameSceneService->CloseTopScene();
}

} // namespace Orvalis::Game::Gui
