#pragma once

namespace Gameplay {

/// The outcome of a run: the win screen's argument, and the payload of LEVEL_END.
struct RunStatistics {
    bool IsWin = false;
    int ReviveCount = 0;
    int CollectedCoins = 0;
    /// What was paid out; 0 for a lost run.
    int FinalCoins = 0;
    int TotalEnemies = 0;
    int SlappedEnemies = 0;
    int KilledEnemies = 0;
    /// Of the platform on which the final enemy landed; 1 if there is none.
    float PlatformMultiplier = 0;
    /// What the win screen's video multiplied by; 0 for a lost run.
    float RewardVideoMultiplier = 0;
};

} // namespace Gameplay
