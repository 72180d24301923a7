/*
 * Runs the player as a state machine: SetState prepares a state, and in each update
 * ProcessMoveIntention turns the present one into movement values before the base class updates.
 * Slaps and invincibility are routines that open a window, wait and close it; while the player
 * runs, CheckSlap tests open slap windows against a target list that both hands share. The combo
 * meter's event switches the camera, effects and sound. SetCharacter has to have supplied a model
 * before a reset, a slap, a kick or a death, which all use it.
 */
#include "game/gameplay/player/player_controller.h"

#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/instantiate.h"
#include "engine/serialization/bounds.h"
#include "framework/core/loading/asset_load_extensions.h"
#include "framework/core/time/wait_for.h"
#include "game/data/modules/common_user_data.h"
#include "game/data/settings/general_settings.h"
#include "game/data/settings/settings_manager.h"
#include "game/data/user/user.h"
#include "game/gameplay/cameras/camera_manager.h"
#include "game/gameplay/enemies/enemy_controller.h"
#include "game/gameplay/enemies/enemy_director.h"
#include "game/gameplay/run/gameplay_director.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Engine;
using namespace Framework::Core;
using Quenwick::Game::Utils::AssetLoadExtensions::LoadRequiredComponent;
using Quenwick::Settings::SettingsManager;

namespace Gameplay {
namespace {

// Empties the handle before stopping the sound, so a repeated call, or one before any sound was
// played, does nothing.
void StopSound(std::shared_ptr<Music::IAudioAction>& sound) {
    if (const auto playing = std::exchange(sound, nullptr))
        playing->Stop();
}

} // namespace

void PlayerController::OnAfterDeserialize() {
    BaseCharacterController::OnAfterDeserialize();
    // The upper bound is the speed that a level's kick reach is reckoned with, so a faster kick
    // must not load.
    RequireWithin("m_KickSpeed", m_KickSpeed, 1.0f, kFastestKick);
}

void PlayerController::Fields(FieldList& fields) {
    BaseCharacterControllerOf::Fields(fields);
    fields.Add("m_ProvokingDistance", m_ProvokingDistance);
    fields.Add("m_GetUpDistance", m_GetUpDistance);
    fields.Add("m_InvincibilityTime", m_InvincibilityTime);
    fields.Add("m_KickSpeed", m_KickSpeed);
    fields.Add("m_BoostSpeed", m_BoostSpeed);
    fields.Add("m_SlapCheckTime", m_SlapCheckTime);
    fields.Add("m_LeftHandAttackOffset", m_LeftHand.AttackOffset);
    fields.Add("m_RightHandAttackOffset", m_RightHand.AttackOffset);
    fields.Add("m_SlapSideAttackRadius", m_SlapSideAttackRadius);
    fields.Add("m_InvincibilityVFX", m_InvincibilityVFX);
    fields.Add("m_ComboVFXs", m_ComboVFXs);
    fields.Add("m_BoostSound", m_BoostSound);
    fields.Add("m_DeathSound", m_DeathSound);
}

void PlayerController::Initialize(Ref<IContext> context) {
    const Ref<ILocator> locator = context->Locator();
    m_User = locator->Get<Quenwick::User::User>();
    m_GameplayDirector = locator->Get<GameplayDirector>();
    m_EnemyDirector = locator->Get<EnemyDirector>();
    m_CameraManager = locator->Get<CameraManager>();
    m_EnemyDirector->RoadCombo().OnAutoDecrement.Add({this, &PlayerController::OnComboAutoDecrement});
}

void PlayerController::DeInitialize() {
    m_EnemyDirector->RoadCombo().OnAutoDecrement.Remove({this, &PlayerController::OnComboAutoDecrement});
}

void PlayerController::OnUpdate() {
    ProcessMoveIntention();
    BaseCharacterControllerOf::OnUpdate();
}

void PlayerController::Reset() {
    // Comes first, because a stopped slap window or invincibility no longer cleans up after
    // itself: the lines below close the windows, empty the targets and end the invincibility in
    // its place.
    StopAllRoutines();
    m_SlapTargets.clear();
    for (Hand* hand : {&m_LeftHand, &m_RightHand})
        hand->Activator = hand->SlapCount = 0;
    m_BoostSpeed.Reset();

    m_AnimationManager->Reset();
    m_InvincibilityVFX->Stop();
    m_IsInvincible = false;
    SetState(PlayerState::Idle);
    StopMoving();

    for (const Ref<ParticleSystem>& effect : m_ComboVFXs)
        effect->Stop(LiveParticles::Clear);
    StopSound(m_DeathAudioAction);
    StopSound(m_BoosterAudioAction);
}

void PlayerController::Kill() {
    if (m_PlayerState != PlayerState::Running || m_IsInvincible)
        return;
    // Set before the game state, so that another hit is ignored from here on and listeners to the
    // game state already find the player dead.
    SetState(PlayerState::Dead);
    SetColliderEnabled(false);
    m_AnimationManager->Fall();
    ShowComboEffects(false); // the meter stands still while the player is dead, so its run-down would never end them
    m_GameplayDirector->SetGameState(GameplayState::Dead);
    m_DeathAudioAction = m_DeathSound.PlayOnMainController();
}

void PlayerController::SetState(PlayerState state) {
    // The combo pose outlasts only a change to running or to the final kick.
    if (state != PlayerState::Running && state != PlayerState::FinalKickAttraction)
        SetComboActive(false);
    if (state == PlayerState::Running)
        CharacterSettings()->StartTauntSFX.PlayOnMainController();
    if (state == PlayerState::FinalKickAttraction)
        UseNormalizedDirection = true;

    if (state == PlayerState::Idle || state == PlayerState::Running) {
        UseNormalizedDirection = false;
        // Compares with the state being left, which is why m_PlayerState is assigned at the very
        // end.
        if (m_PlayerState == PlayerState::Dead)
            m_AnimationManager->Reset();
        // Undoes the switching off in Kill and StopKick.
        SetColliderEnabled(true);
        const float tierValue =
            m_User->Data()->CommonData->RunSpeedTier()->GetCurrentTier(/*includingTempAddition=*/true).Value;
        // Worked out anew on each entry, so a tier bought after the level was built counts when
        // the run starts. A tier value of 0.5 with a maximum bonus of 4 adds 2 to the speed.
        m_SpeedUpgradeBonus = tierValue * SettingsManager::GeneralSettings()->MaxSpeedUpgradeBonus;
    }
    m_PlayerState = state;
}

Task<> PlayerController::SetCharacter(Settings::PlayerCharacterSettingsID id) {
    if (id == m_PlayerCharacterID)
        co_return;

    const auto settings = id.Require();
    // Awaited before anything is torn down, so a failed load leaves the old model and ID in place.
    const auto model = co_await LoadRequiredComponent<PlayerAnimationManager>(settings->AnimationManagerPrefab);

    if (m_AnimationManager)
        Destroy(m_AnimationManager->GetGameObject());
    // Still the old character's settings, as the ID changes only below. The prefab is unloaded
    // after the model made from it has been given up for destruction.
    if (const auto previous = CharacterSettings())
        previous->AnimationManagerPrefab.UnloadAsset();
    m_PlayerCharacterID = id;
    m_AnimationManager = Instantiate(model, GetTransform());
}

void PlayerController::DoSlap(bool leftHand, const Ref<EnemyController>& enemy) {
    if (leftHand)
        m_AnimationManager->SlapLeft();
    else
        m_AnimationManager->SlapRight();
    StartRoutine(SlapWindow(leftHand, enemy));
}

void PlayerController::StartInvincibility() {
    StartRoutine(Invincibility());
}

void PlayerController::SetComboActive(bool active) {
    if (m_AnimationManager)
        m_AnimationManager->SetCombo(active);
}

void PlayerController::SetAttractionTarget(const Ref<Transform>& target) {
    m_AttractionTarget = target;
    if (target)
        MoveIntentionSpeed = m_KickSpeed;
    // Idle makes the next update clear the movement values, which is how a null target brings the
    // player to a stand.
    SetState(target ? PlayerState::FinalKickAttraction : PlayerState::Idle);
}

void PlayerController::DoKick() {
    CharacterSettings()->KickSFX.PlayOnMainController();
    m_AnimationManager->Kick();
}

void PlayerController::StopKick() {
    CharacterSettings()->KickHitSFX.PlayOnMainController();
    // The collider stays off until the state next becomes Idle or Running.
    SetColliderEnabled(false);
}

void PlayerController::ProcessMoveIntention() {
    switch (m_PlayerState) {
    case PlayerState::FinalKickAttraction:
        // Needs a target, which SetState does not supply, so this state has to be entered through
        // SetAttractionTarget.
        MoveIntention = m_AttractionTarget->Position() - GetPosition();
        break;
    case PlayerState::Running:
        m_BoostSpeed.OnUpdate(Time::Delta());
        // SideSpeed is left alone here because InputDriver writes it while the player runs.
        ForwardSpeed = m_EnemyDirector->PlayerSpeed().Value() + m_BoostSpeed.Value() + m_SpeedUpgradeBonus;
        CheckSlap(m_LeftHand);
        CheckSlap(m_RightHand);
        break;
    default:
        MoveIntention = {};
        ForwardSpeed = 0;
        SideSpeed = 0;
    }
}

void PlayerController::CheckSlap(const Hand& hand) {
    if (hand.Activator <= 0)
        return;

    const Vector3 centre = GetPosition() + hand.AttackOffset;
    // Walks a copy, since erasing from the list itself would invalidate the loop's iterators.
    for (const Ref<EnemyController>& enemy : std::vector(m_SlapTargets)) {
        const Vector3 gap = enemy->GetPosition() - centre;
        // Height is left out: a gap of 0.4 in x, 2 in y and 0.5 in z measures about 0.64 and is a
        // hit within a radius of 0.7.
        if (std::hypot(gap.x, gap.z) <= m_SlapSideAttackRadius) {
            enemy->FallFromSlap();
            std::erase(m_SlapTargets, enemy);
        }
    }
}

Task<> PlayerController::SlapWindow(bool leftHand, Ref<EnemyController> enemy) {
    Hand& hand = leftHand ? m_LeftHand : m_RightHand;
    const int slapNumber = ++hand.SlapCount;
    // A count rather than a flag, so that when two slaps of one hand overlap, the end of the first
    // does not close the second.
    ++hand.Activator;
    m_SlapTargets.push_back(enemy);

    // With the default times the window stays open for 0.65 s and a frame.
    co_await WaitFor::Seconds(m_SlapCheckTime.x);
    co_await NextFrame();
    co_await WaitFor::Seconds(m_SlapCheckTime.y);

    hand.Activator = std::max(hand.Activator - 1, 0);
    // CheckSlap erases whoever is hit, so an enemy that is still listed was missed.
    const bool missed = std::erase(m_SlapTargets, enemy) > 0;
    // Only the hand's latest slap may sound a miss: if slap 4 starts before slap 3 ends, slap 3
    // finds the count at 4 and stays silent.
    if (missed && hand.SlapCount == slapNumber)
        CharacterSettings()->WeaponMissSFX.PlayOnMainController();
}

Task<> PlayerController::Invincibility() {
    m_InvincibilityVFX->Play();
    m_IsInvincible = true;
    co_await WaitFor::Seconds(m_InvincibilityTime);
    m_IsInvincible = false;
    m_InvincibilityVFX->Stop();
}

void PlayerController::OnComboAutoDecrement(bool isFull) {
    SetComboActive(isFull);
    m_CameraManager->SetPlayerComboCamera(isFull);
    ShowComboEffects(isFull);
    // The handle is kept so that the end of the run-down, or Reset, can cut the sound short.
    if (isFull)
        m_BoosterAudioAction = m_BoostSound.PlayOnMainController();
    else
        StopSound(m_BoosterAudioAction);
}

void PlayerController::ShowComboEffects(bool shown) {
    for (const Ref<ParticleSystem>& effect : m_ComboVFXs) {
        if (shown)
            effect->Play();
        else
            effect->Stop();
    }
}

} // namespace Gameplay
