#pragma once

#include "game/gameplay/characters/base_animation_manager.h"

namespace Gameplay {

/// The root component of a skin's model, with the moves that only the player has.
class PlayerAnimationManager final : public BaseAnimationManager {
public:
    void SlapLeft();
    void SlapRight();
    void Kick();
    void SetCombo(bool combo);
    void SetSprinting(bool sprinting);
};

} // namespace Gameplay
