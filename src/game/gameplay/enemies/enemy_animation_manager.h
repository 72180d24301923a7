#pragma once

#include "game/gameplay/characters/base_animation_manager.h"

namespace Gameplay {

class AnimEventsBehaviour;

class EnemyAnimationManager final : public BaseAnimationManager {
public:
    /// Reports the end of the leap.
    const Engine::Ref<AnimEventsBehaviour>& GetAnimEventsBehaviour() const { return m_AnimEventsBehaviour; }

    void Attack();
    void SetWarmup(bool warmup);
    /// One of the dances, at random.
    void Dance();
    void SetAnimatorSpeed(float speed);

private:
    void Awake() override;

    Engine::Ref<AnimEventsBehaviour> m_AnimEventsBehaviour;
};

} // namespace Gameplay
