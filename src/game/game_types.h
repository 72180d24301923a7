#pragma once

namespace Orvalis::Game {

/// Makes every component and asset class of the game, and of the framework below it, known to the asset reader.
void RegisterGameTypes();

} // namespace Orvalis::Game
