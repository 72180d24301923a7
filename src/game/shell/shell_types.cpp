/*
 * Makes the shell's types known to the engine's type registry, in one call to RegisterShellTypes.
 * Settings, scenes, screen holders and debug views are handed over by type alone, so a new shell
 * type of this kind has to be added to one of these lists.
 */
#include "game/shell/shell_types.h"

#include "engine/serialization/type_registry.h"
#include "game/shell/debug/insta_codes_screen_view.h"
#include "game/shell/debug/service_key_view.h"
#include "game/shell/game.h"
#include "game/shell/scenes/game_screen_holder.h"
#include "game/shell/scenes/init_scene.h"
#include "game/shell/scenes/loading_scene.h"
#include "game/shell/scenes/main_scene.h"
#include "game/shell/scenes/map_scene.h"
#include "game/shell/services/server_time_service.h"

using namespace Engine;

namespace Orvalis::Game {

void RegisterShellTypes() {
    RegisterTypes<Game, Service::ServerTimeSettings>();
    RegisterTypes<GameLoop::BaseScene, InitScene, LoadingScene, MainScene, MapScene>();
    RegisterTypes<InitScreenHolder, GameScreenHolder, MapScreenHolder>();
    RegisterTypes<Service::InstaCodesScreenView, Service::KeyGroupHolder, Service::KeyActionButton>();
    RegisterTypes<Service::ServiceKeyView, Service::TesterSettings>();
}

} // namespace Orvalis::Game
