#pragma once

#include "engine/core/event.h"
#include "engine/math/curve.h"
#include "engine/tween/tween.h"
#include "framework/audio/audio_action_settings_id.h"
#include "game/data/settings/enemy_settings.h"
#include "game/gameplay/characters/base_character_controller.h"
#include "game/gameplay/enemies/enemy_animation_manager.h"
#include "game/gameplay/enemies/enemy_ragdoll.h"
#include "game/gameplay/enemies/enemy_state.h"

#include <memory>
#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace Gameplay {

class EnemyDirector;
class GameplayDirector;
class PlayerController;

/// One enemy. It provokes a slap, falls, gets up to chase the player and leaps at them from behind. Kicked or caught
/// in a blast, it flies: along a computed arc, or as a ragdoll.
class EnemyController final : public BaseCharacterControllerOf<EnemyAnimationManager> {
public:
    void Fields(Engine::FieldList& fields) override;
    /// A throw that never lands would hold the run from its end.
    void OnAfterDeserialize() override;

    const Settings::EnemySettingsID& EnemyID() const { return m_EnemyID; }
    void SetEnemyID(const Settings::EnemySettingsID& id) { m_EnemyID = id; }

    EnemyState State() const { return m_State; }
    /// Raises OnEnemyStateChanged even if the state stays the same.
    void SetState(EnemyState state);

    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override;
    void OnUpdate() override;
    void Reset() override;
    void Kill() override;

    /// Whether it stands to the player's left.
    bool IsLeftHandSlap() const;
    void FallFromSlap();
    /// Unless forced, it leaves alone an enemy that is idle, leaping, flying or already out of the chase.
    void StopChasing(bool force);

    /// Flies along an arc to the point that far away. The callback may be empty.
    void Throw(const Engine::Vector3& relativeTarget, Engine::Action onGrounded);
    /// Puts it back where its last throw began.
    void ResetThrow();
    /// Ends a throw where it is, without a landing.
    void StopFlyTween();
    /// Blows it away as a ragdoll, which ends a throw on its way. The callback may be empty.
    void KickFly(const Engine::Vector3& origin, float force, float radius, float upwardModifier,
                 Engine::Action onGrounded);
    void Dance();

    /// What cameras follow.
    const Engine::Ref<Engine::Transform>& RagdollRoot() const { return m_RagdollRoot; }
    float GetRagdollMaxZPosition() const { return m_Ragdoll.MaxZPosition(); }
    /// Prepares a template: makes every rigid body below the enemy a part of its ragdoll.
    void GetAllRigidbodies() { m_Ragdoll.Collect(*this); }
    double GetRagdollTime() const { return EnemyRagdoll::Now(); }
    void SetRagdollStopTime() { m_Ragdoll.ScheduleStop(); }

    Engine::Event<Engine::Ref<EnemyController>, EnemyState> OnEnemyStateChanged;

private:
    void CheckProvocation();
    void CheckGetUp();
    void CheckRagdoll();
    void Chase();
    void CheckLethalContact();

    Engine::Task<> JumpAttack();
    void StartWarmup();
    void StartLeap();
    void UpdateLeap();
    void EndJumpAttack();
    void OnAnimEnd();

    void AnimateFlight(float elapsed, float flyTime);
    void PlayFlySound(const Music::AudioActionSettingsId& sound);
    void OnThrowLanded();
    void StopRagdoll();

    // The leap.
    float m_JumpAttackDistance = 2;
    Engine::Vector2 m_JumpAttackWarmupTime{0.1f, 0.4f};
    float m_JumpAttackPower = 20;
    float m_JumpAttackBrakePower = 2;
    float m_JumpAttackStopOnIntentionSpeed = 0.2f;
    float m_JumpAttackRange = 1;

    // The throw.
    Engine::Vector2 m_FlyHeightMinMax{1.5f, 10};
    Engine::Vector2 m_FlyAnimSpeedFromTo{1.5f, 1};
    float m_FlyLengthToHeight = 0.2f;
    float m_FlyLengthToTimeModifier = 0.2f;
    float m_ImpactTimeOffset = 0.35f;
    Engine::Curve m_EaseDistanceCurve;

    EnemyRagdoll m_Ragdoll;
    Engine::Ref<Engine::Transform> m_RagdollRoot;

    Music::AudioActionSettingsId m_JumpAttackTauntSFX;
    Music::AudioActionSettingsId m_JumpAttackJumpSFX;
    Music::AudioActionSettingsId m_GetSlapFX;
    Music::AudioActionSettingsId m_DeathFX;
    Music::AudioActionSettingsId m_FlyPreDropSFX;
    Music::AudioActionSettingsId m_FlyDropSFX;
    std::vector<Music::AudioActionSettingsId> m_FlySFX;

    std::vector<Engine::Ref<Engine::ParticleSystem>> m_SlapEffects;
    Engine::Ref<Engine::ParticleSystem> m_GoldEffects;
    Engine::Ref<Engine::ParticleSystem> m_SpeechBubble;

    Engine::Ref<GameplayDirector> m_GameplayDirector;
    Engine::Ref<PlayerController> m_Player;
    Engine::Ref<EnemyDirector> m_EnemyDirector;

    Settings::EnemySettingsID m_EnemyID;
    EnemyState m_State = EnemyState::None;
    float m_PlayerDistance = 0;
    /// How far the player is ahead.
    float m_PlayerZDistance = 0;

    Engine::Routine m_JumpRoutine;
    bool m_IsJumpLethal = false;

    Engine::Vector3 m_FlyStartPosition;
    Engine::Tween m_FlyTween;
    bool m_FlyImpacted = false;
    std::vector<std::shared_ptr<Music::IAudioAction>> m_FlyAudioActions;
    Engine::Action m_OnLanded;
    /// The turn to the audience before a dance.
    Engine::Tween m_Tween;
};

} // namespace Gameplay
