#pragma once

#include "engine/animation/state_behaviour.h"
#include "framework/audio/audio_action_settings_id.h"

#include <vector>

namespace Gameplay {

/// Plays footsteps at marked points of a looping state.
class StepSFXBehaviour final : public Engine::StateBehaviour {
public:
    struct AnimEvent {
        void Fields(Engine::FieldList& fields);

        /// A share of the loop.
        float m_Event = 0;
    };

    void Fields(Engine::FieldList& fields) override;
    void OnStateUpdate(Engine::Animator& animator, float normalizedTime) override;

private:
    Music::AudioActionSettingsId m_StepSFX;
    std::vector<AnimEvent> m_Events;
    /// The seconds of silence after a step, and what is left of them.
    float m_TriggerSafetyZone = 0.1f;
    float m_TriggerTime = 0;
};

} // namespace Gameplay
