#pragma once

namespace Gameplay {

enum class EnemyState {
    None,
    Idle,
    Provoking, ///< the player has been asked to slap it
    Falling,   ///< slapped: falling, and then lying
    Chasing,
    JumpWarmup,
    JumpAttack,
    Stopped,  ///< out of the chase
    Dead,     ///< killed, or refused as a chaser
    ThrowFly, ///< also after the landing
    Ragdoll,
};

} // namespace Gameplay
