#include "game/game_types.h"

#include "framework/framework_types.h"
#include "game/gameplay/gameplay_types.h"
#include "game/gui/gui_types.h"
#include "game/data/settings/settings_manager.h"

namespace Orvalis::Game {

void RegisterGameTypes() {
    Framework::RegisterFrameworkTypes();
    Gameplay::RegisterGameplayTypes();
    Gui::RegisterGuiTypes();
    Quenwick::Settings::RegisterCatalogueTypes();
}

} // namespace Orvalis::Game
