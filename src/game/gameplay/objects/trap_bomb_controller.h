#pragma once

#include "game/gameplay/cameras/shake_parameters.h"
#include "game/gameplay/objects/button_trap_animator.h"

namespace Engine {
class ParticleSystem;
}

namespace Gameplay {

/// A plate whose bomb blinks and beeps, and then explodes and shakes the camera.
class TrapBombController final : public ButtonTrapAnimator {
public:
    void Fields(Engine::FieldList& fields) override;

    void Reset() override;

private:
    void ArmBomb() override;
    void ExplodeBomb() override;

    Engine::Ref<Engine::ParticleSystem> m_BlinkingParticles;
    Engine::Ref<Engine::ParticleSystem> m_ExplosionParticles;
    Engine::Ref<Engine::GameObject> m_BombGO;
    Music::AudioActionSettingsId m_BeepSFX;
    Music::AudioActionSettingsId m_ExplosionSFX;
    ShakeParameters m_ShakeParameters;
    ShakeType m_ShakeType = ShakeType::Punch;
};

} // namespace Gameplay
