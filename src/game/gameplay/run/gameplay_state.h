#pragma once

namespace Gameplay {

/// The stages of a run. States are compared by their order.
enum class GameplayState {
    Initialization,
    LevelSetup,
    Dead,
    Ready,
    Running,
    BonusStage,
    KickingAttraction,
    KickingAnimation,
    KickFlying,
    KickedGuyLanded,
};

} // namespace Gameplay
