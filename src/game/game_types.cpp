/*
 * Gathers the type registrations of each part of the game in one call, the framework's first; it
 * must run before the asset reader meets one of these types.
 */
#include "game/game_types.h"

#include "engine/serialization/type_registry.h"
#include "framework/framework_types.h"
#include "game/data/cloud/firebase_database_service.h"
#include "game/data/settings/settings_manager.h"
#include "game/gameplay/gameplay_types.h"
#include "game/gui/gui_types.h"
#include "game/shell/shell_types.h"

namespace Orvalis::Game {

void RegisterGameTypes() {
    Framework::RegisterFrameworkTypes();
    Gameplay::RegisterGameplayTypes();
    Gui::RegisterGuiTypes();
    RegisterShellTypes();
    Quenwick::Settings::RegisterCatalogueTypes();
    Engine::RegisterTypes<Quenwick::User::CloudSettings>();
}

} // namespace Orvalis::Game
