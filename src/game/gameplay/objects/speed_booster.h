#pragma once

#include "framework/audio/audio_action_settings_id.h"
#include "game/gameplay/objects/triggered_object.h"

namespace Engine {
class ParticleSystem;
}

namespace Gameplay {

/// Raises the boost meter of the player who runs over it.
class SpeedBooster final : public TriggeredObject {
public:
    void Fields(Engine::FieldList& fields) override;

    void OnTrapTriggerEnter(TrapTrigger& trigger, Engine::Collider& other) override;

private:
    Music::AudioActionSettingsId m_Sound;
    Engine::Ref<Engine::ParticleSystem> m_Effect;
};

} // namespace Gameplay
