#pragma once

#include "engine/physics/collider.h"
#include "framework/audio/audio_action_settings_id.h"
#include "game/gameplay/gameplay_object.h"

namespace Gameplay {

class LevelDirector;
class StepOnButton;

/// A pressure plate. The first character of a level to step on it arms it; after a delay it goes off, and kills or
/// throws everyone within its blast.
class ButtonTrapAnimator : public GameplayObject, public Engine::ITriggerListener {
public:
    void Fields(Engine::FieldList& fields) override;

    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void Reset() override;
    void OnTriggerEnter(const Engine::Ref<Engine::Collider>& other) override;

protected:
    virtual void ArmBomb();
    virtual void ExplodeBomb() {}
    virtual void Kill();

private:
    Engine::Task<> ArmAndExplode();

    /// The middle of the blast, from the trap's position.
    Engine::Vector3 m_KillOffset;
    float m_ExplosionDelay = 1;
    float m_ExplosionRadius = 2;
    float m_KillDelay = 0;
    /// How many enemies are thrown, and die on landing, and how far.
    Engine::Vector2 m_EnemyFlyCount;
    Engine::Vector2 m_EnemyFlyDistance{10, 20};
    /// May be absent.
    Engine::Ref<StepOnButton> m_Button;
    Music::AudioActionSettingsId m_HitSFX;

    bool m_IsActive = false;
    Engine::Ref<LevelDirector> m_LevelDirector;
};

} // namespace Gameplay
