#pragma once

namespace Playtest {

class Driver;

/// In seconds. A run that takes longer is stuck.
inline constexpr double kLongestRun = 120;

enum class Steering {
    Well,  ///< goes for enemies, and around traps and leaps
    Idle,  ///< touches nothing
    Badly, ///< goes for traps and avoids enemies
};

/// Plays a run that has started until the death or the win screen is on top, only by dragging the pointer.
void SteerToTheEnd(Driver& driver, Steering steering);

} // namespace Playtest
