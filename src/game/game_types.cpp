#include "game/game_types.h"

#include "framework/framework_types.h"

namespace Orvalis::Game {

void RegisterGameTypes() {
    Framework::RegisterFrameworkTypes();
}

} // namespace Orvalis::Game
