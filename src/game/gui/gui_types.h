#pragma once

namespace Orvalis::Game::Gui {

/// Adds the game's screens and widgets to the type registry.
void RegisterGuiTypes();

} // namespace Orvalis::Game::Gui
