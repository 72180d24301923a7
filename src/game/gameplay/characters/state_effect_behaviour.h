#pragma once

#include "engine/animation/state_behaviour.h"
#include "game/gameplay/cameras/shake_parameters.h"

#include <string>

namespace Gameplay {

/// Plays an effect of the figure, and shakes the camera, once in each stay in an animator state.
class StateEffectBehaviour final : public Engine::StateBehaviour {
public:
    void Fields(Engine::FieldList& fields) override;

    void OnStateEnter(Engine::Animator&) override { m_IsDue = true; }
    void OnStateUpdate(Engine::Animator& animator, float normalizedTime) override;
    /// Ends an effect that loops. What it has emitted lives on.
    void OnStateExit(Engine::Animator& animator) override;

private:
    /// The name of a particle system's object below the animator. Without one there is only the shake.
    std::string m_Effect;
    /// A share of the state's clip.
    float m_Time = 0;
    ShakeParameters m_Shake;

    bool m_IsDue = false;
};

} // namespace Gameplay
