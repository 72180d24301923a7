#pragma once

namespace Gameplay {

void RegisterGameplayTypes();

} // namespace Gameplay
