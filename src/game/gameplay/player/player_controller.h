#pragma once

#include "framework/audio/audio_action_settings_id.h"
#include "game/data/settings/player_character_settings.h"
#include "game/gameplay/characters/base_character_controller.h"
#include "game/gameplay/dynamic_step_value.h"
#include "game/gameplay/player/player_animation_manager.h"

#include <memory>
#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace Quenwick::User {
class User;
}

namespace Gameplay {

class CameraManager;
class EnemyController;
class EnemyDirector;
class GameplayDirector;

enum class PlayerState { None, Idle, Running, FinalKickAttraction, Dead };

/// The player's character. It runs forward by itself, slaps whoever provokes it, and is drawn into the final kick.
class PlayerController final : public BaseCharacterControllerOf<PlayerAnimationManager> {
public:
    /// The speed at which the player is drawn to the final enemy: a level's kick reach holds for it.
    static constexpr float kFastestKick = 20;

    void Fields(Engine::FieldList& fields) override;
    void OnAfterDeserialize() override;

    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override;
    void OnUpdate() override;
    void Reset() override;
    /// Ignored unless the player runs and is not invincible.
    void Kill() override;

    PlayerState GetPlayerState() const { return m_PlayerState; }
    void SetState(PlayerState state);

    /// Replaces the model. If the new one cannot be loaded the task fails, and the present one stays.
    Engine::Task<> SetCharacter(Settings::PlayerCharacterSettingsID id);
    const Settings::PlayerCharacterSettingsID& CharacterID() const { return m_PlayerCharacterID; }
    Engine::Ref<Settings::PlayerCharacterSettings> CharacterSettings() const {
        return m_PlayerCharacterID.GetSettings();
    }

    /// An idle enemy nearer than this asks for a slap.
    float ProvokingDistance() const { return m_ProvokingDistance; }
    /// A fallen enemy gets up once the player is this far past it.
    float GetUpDistance() const { return m_GetUpDistance; }
    /// Added to the run speed; boosters step it up.
    DynamicStepValue& BoostSpeed() { return m_BoostSpeed; }

    /// Swings a hand. For a moment it knocks down every provoking enemy that it comes near, this one or another.
    void DoSlap(bool leftHand, const Engine::Ref<EnemyController>& enemy);
    void StartInvincibility();
    void SetComboActive(bool active);

    /// Draws the player straight to the target; without one, the player stands still.
    void SetAttractionTarget(const Engine::Ref<Engine::Transform>& target);
    /// The kick begins, and hits.
    void DoKick();
    void StopKick();

private:
    struct Hand {
        /// From the player to the middle of what the hand hits, in the world's axes.
        Engine::Vector3 AttackOffset;
        /// The slap windows that are open.
        int Activator = 0;
        int SlapCount = 0;
    };

    void ProcessMoveIntention();
    void CheckSlap(const Hand& hand);
    Engine::Task<> SlapWindow(bool leftHand, Engine::Ref<EnemyController> enemy);
    Engine::Task<> Invincibility();
    void OnComboAutoDecrement(bool isFull);
    void ShowComboEffects(bool shown);

    float m_ProvokingDistance = 1;
    float m_GetUpDistance = 3.5f;
    float m_InvincibilityTime = 1.5f;
    float m_KickSpeed = 10;
    DynamicStepValue m_BoostSpeed;
    /// A slap window lasts for both, with one frame between them.
    Engine::Vector2 m_SlapCheckTime{0.25f, 0.4f};
    Hand m_LeftHand{{-0.85f, 0, 0}};
    Hand m_RightHand{{0.85f, 0, 0}};
    float m_SlapSideAttackRadius = 0.7f;

    Engine::Ref<Engine::ParticleSystem> m_InvincibilityVFX;
    /// These two last while the full combo meter runs down.
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_ComboVFXs;
    Music::AudioActionSettingsId m_BoostSound;
    Music::AudioActionSettingsId m_DeathSound;

    Engine::Ref<Quenwick::User::User> m_User;
    Engine::Ref<GameplayDirector> m_GameplayDirector;
    Engine::Ref<EnemyDirector> m_EnemyDirector;
    Engine::Ref<CameraManager> m_CameraManager;

    PlayerState m_PlayerState = PlayerState::None;
    Settings::PlayerCharacterSettingsID m_PlayerCharacterID;
    Engine::Ref<Engine::Transform> m_AttractionTarget;
    std::vector<Engine::Ref<EnemyController>> m_SlapTargets;
    std::shared_ptr<Music::IAudioAction> m_BoosterAudioAction;
    std::shared_ptr<Music::IAudioAction> m_DeathAudioAction;
    float m_SpeedUpgradeBonus = 0;
    bool m_IsInvincible = false;
};

} // namespace Gameplay
