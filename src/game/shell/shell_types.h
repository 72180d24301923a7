#pragma once

namespace Orvalis::Game {

void RegisterShellTypes();

} // namespace Orvalis::Game
