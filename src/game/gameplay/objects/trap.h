#pragma once

#include "framework/audio/audio_action_settings_id.h"
#include "game/gameplay/objects/triggered_object.h"

#include <memory>

namespace Gameplay {

/// Kills every character that touches it; the player only once a level, so that a continue leads past it.
class Trap final : public TriggeredObject {
public:
    void Fields(Engine::FieldList& fields) override;

    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void OnTrapTriggerEnter(TrapTrigger& trigger, Engine::Collider& other) override;

private:
    Music::AudioActionSettingsId m_Sound;
    std::shared_ptr<Music::IAudioAction> m_TrapSoundAction;
    bool m_DeadlyForPlayer = true;
};

} // namespace Gameplay
