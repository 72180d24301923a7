#pragma once

#include "game/gameplay/objects/button_trap_animator.h"

namespace Engine {
class Animator;
}

namespace Gameplay {

/// A plate that sets off an animation.
class TrapAnimatedController final : public ButtonTrapAnimator {
public:
    void Fields(Engine::FieldList& fields) override;

    void Reset() override;

private:
    void ExplodeBomb() override;

    Engine::Ref<Engine::Animator> m_Animator;
};

} // namespace Gameplay
