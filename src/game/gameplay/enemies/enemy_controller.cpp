/*
 * Runs an enemy through its states: idle, provoked, falling, chasing, leaping, thrown or kicked
 * away. OnUpdate measures the distance to the player, runs the checks of the present state and
 * lets the base class move the enemy last, with the speeds written by then. The leap is a routine,
 * a throw is a tween and a kick is a ragdoll; the last two share one landing callback. Initialize
 * has to come before the first update, since it fetches the player and the directors, and
 * DeInitialize takes back its subscription.
 */
#include "game/gameplay/enemies/enemy_controller.h"

#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/transform.h"
#include "engine/serialization/bounds.h"
#include "engine/tween/tweens.h"
#include "framework/core/extensions/list_extensions.h"
#include "framework/core/extensions/math_extensions.h"
#include "framework/core/time/wait_for.h"
#include "game/data/settings/player_character_settings.h"
#include "game/gameplay/characters/anim_events_behaviour.h"
#include "game/gameplay/enemies/enemy_director.h"
#include "game/gameplay/player/player_controller.h"
#include "game/gameplay/run/gameplay_director.h"

#include <cmath>
#include <utility>

using namespace Engine;
using namespace Framework::Core;
using namespace Utils::ExtensionsUtils;

namespace Gameplay {

namespace {
constexpr float kDanceTurnTime = 0.1f;
/// A throw of length l lasts the square root of l times this: the default of 0.2 flies 60 m in 3.5 seconds.
constexpr float kLeastFlyTimeModifier = 0.01f;
constexpr float kMostFlyTimeModifier = 2;
const Vector3 kDanceAngles{0, 180, 0};
} // namespace

void EnemyController::OnAfterDeserialize() {
    BaseCharacterControllerOf::OnAfterDeserialize();
    m_Ragdoll.OnAfterDeserialize();
    RequireWithin("m_FlyLengthToTimeModifier", m_FlyLengthToTimeModifier, kLeastFlyTimeModifier, kMostFlyTimeModifier);
}

void EnemyController::Fields(FieldList& fields) {
    BaseCharacterControllerOf::Fields(fields);
    fields.Add("m_JumpAttackDistance", m_JumpAttackDistance);
    fields.Add("m_JumpAttackWarmupTime", m_JumpAttackWarmupTime);
    fields.Add("m_JumpAttackPower", m_JumpAttackPower);
    fields.Add("m_JumpAttackBrakePower", m_JumpAttackBrakePower);
    fields.Add("m_JumpAttackStopOnIntentionSpeed", m_JumpAttackStopOnIntentionSpeed);
    fields.Add("m_JumpAttackRange", m_JumpAttackRange);
    fields.Add("m_FlyHeightMinMax", m_FlyHeightMinMax);
    fields.Add("m_FlyAnimSpeedFromTo", m_FlyAnimSpeedFromTo);
    fields.Add("m_FlyLengthToHeight", m_FlyLengthToHeight);
    fields.Add("m_FlyLengthToTimeModifier", m_FlyLengthToTimeModifier);
    fields.Add("m_ImpactTimeOffset", m_ImpactTimeOffset);
    fields.Add("m_EaseDistanceCurve", m_EaseDistanceCurve);
    m_Ragdoll.Fields(fields);
    fields.Add("m_RagdollRoot", m_RagdollRoot);
    fields.Add("m_JumpAttackTauntSFX", m_JumpAttackTauntSFX);
    fields.Add("m_JumpAttackJumpSFX", m_JumpAttackJumpSFX);
    fields.Add("m_GetSlapFX", m_GetSlapFX);
    fields.Add("m_DeathFX", m_DeathFX);
    fields.Add("m_FlyPreDropSFX", m_FlyPreDropSFX);
    fields.Add("m_FlyDropSFX", m_FlyDropSFX);
    fields.Add("m_FlySFX", m_FlySFX);
    fields.Add("m_SlapEffects", m_SlapEffects);
    fields.Add("m_GoldEffects", m_GoldEffects);
    fields.Add("m_SpeechBubble", m_SpeechBubble);
}

void EnemyController::SetState(EnemyState state) {
    // The state is stored before the event goes out, so a listener that changes it again is not
    // overwritten.
    m_State = state;
    OnEnemyStateChanged.Raise(this, state);
}

void EnemyController::Initialize(Ref<IContext> context) {
    const Ref<ILocator> locator = context->Locator();
    m_GameplayDirector = locator->Get<GameplayDirector>();
    m_Player = locator->Get<PlayerController>();
    m_EnemyDirector = locator->Get<EnemyDirector>();
    m_AnimationManager->GetAnimEventsBehaviour()->OnStateExitAction.Add({this, &EnemyController::OnAnimEnd});
    // The mover stays off until CheckGetUp enables it, so an idle enemy stands still in the base
    // update.
    SetColliderEnabled(false);
    SetState(EnemyState::Idle);
}

void EnemyController::DeInitialize() {
    m_AnimationManager->GetAnimEventsBehaviour()->OnStateExitAction.Remove({this, &EnemyController::OnAnimEnd});
}

void EnemyController::OnUpdate() {
    const Vector3 toPlayer = m_Player->GetPosition() - GetPosition();
    m_PlayerDistance = glm::length(toPlayer);
    // Signed, unlike the distance above: a player at z 12 and an enemy at z 10 give 2, so it turns
    // positive once the player has passed.
    m_PlayerZDistance = toPlayer.z;

    if (m_State == EnemyState::Idle)
        CheckProvocation();
    // The checks are separate rather than chained, so an enemy that gets up here already chases in
    // the same update.
    if (m_State == EnemyState::Falling)
        CheckGetUp();
    if (m_State == EnemyState::Ragdoll)
        CheckRagdoll();
    if (m_State == EnemyState::Chasing)
        Chase();
    if (m_State == EnemyState::JumpAttack && m_IsJumpLethal)
        CheckLethalContact();
    BaseCharacterControllerOf::OnUpdate();
}

void EnemyController::Reset() {
    StopFlyTween();
    m_Tween.Kill();
    m_Ragdoll.SetActive(false);
    // KickFly switches the animator off, so it has to be back on for the reset that follows.
    m_AnimationManager->SetAnimatorActive(true);
    m_AnimationManager->Reset();
    SetState(EnemyState::Idle);
    GetTransform()->SetLocalEulerAngles(Vector3(0));
}

void EnemyController::Kill() {
    // A second kill would pay the coins and play the sound again.
    if (m_State == EnemyState::Dead)
        return;
    // A chaser passes through Stopped, which takes it off the director's list, before it is Dead.
    // An idle enemy skips that step.
    StopChasing(false);
    SetState(EnemyState::Dead);
    m_AnimationManager->Fall();
    m_DeathFX.PlayOnMainController();
    m_GoldEffects->Emit(m_EnemyID.GetSettings()->CoinsForKill);
}

bool EnemyController::IsLeftHandSlap() const {
    // In the player's own space a negative x lies to the left.
    return m_Player->GetTransform()->InverseTransformPoint(GetPosition()).x < 0;
}

void EnemyController::FallFromSlap() {
    SetState(EnemyState::Falling);
    m_AnimationManager->FallFrom(m_Player->GetPosition());
    Extensions::ListExtensions::SelectRandom(m_SlapEffects)->Play();
    m_Player->CharacterSettings()->WeaponSFX.PlayOnMainController();
    m_GetSlapFX.PlayOnMainController();
    m_GoldEffects->Emit(m_EnemyID.GetSettings()->CoinsForSlap);
}

void EnemyController::StopChasing(bool force) {
    // This relies on the order of the enum's values. A leap is not covered by the range, which is
    // why Throw and EndJumpAttack use force for it.
    const bool isInChase = m_State >= EnemyState::Provoking && m_State <= EnemyState::JumpWarmup;
    if (!force && !isInChase)
        return;
    StopMoving();
    SetState(EnemyState::Stopped);
    m_EnemyDirector->UnregisterEnemyChaser(this);
}

void EnemyController::Throw(const Vector3& relativeTarget, Action onGrounded) {
    // An earlier flight would report a second landing, and the end of a leap would leave the enemy hanging in the air.
    StopFlyTween();
    m_JumpRoutine.Stop();
    StopChasing(m_State == EnemyState::JumpAttack);
    m_OnLanded = std::move(onGrounded);
    SetState(EnemyState::ThrowFly);
    m_AnimationManager->FallFly();
    for (const Music::AudioActionSettingsId& sound : m_FlySFX)
        PlayFlySound(sound);

    const Vector3 direction = Normalized(relativeTarget);
    const float length = glm::length(relativeTarget);
    const float maxHeight = glm::clamp(length * m_FlyLengthToHeight, m_FlyHeightMinMax.x, m_FlyHeightMinMax.y);
    const float flyTime = std::sqrt(length * m_FlyLengthToTimeModifier);
    m_FlyStartPosition = GetPosition();
    m_FlyImpacted = false;

    // The distance follows the curve, but the height follows plain time.
    const auto fly = [=, this](float share) {
        // The y of this sum is replaced on the next line, so neither the start's height nor the
        // target's affects the flight.
        Vector3 position = m_FlyStartPosition + relativeTarget * m_EaseDistanceCurve.Evaluate(share);
        // The parabola is 0 at both ends and peaks at half time. With a maxHeight of 4, a share of
        // 0.25 gives 4 * 4 * 0.25 * 0.75 = 3.
        position.y = maxHeight * 4 * share * (1 - share);
        SetPosition(position, direction);
        AnimateFlight(share * flyTime, flyTime);
    };
    // The tween has to stay linear: AnimateFlight reads its share as elapsed time, and the curve
    // already shapes the distance.
    m_FlyTween = Tweens::FromTo(this, 0.0f, 1.0f, flyTime, fly)
                     .SetEase(Ease::Linear)
                     .OnComplete({this, &EnemyController::OnThrowLanded});
}

void EnemyController::ResetThrow() {
    StopFlyTween();
    // m_FlyStartPosition is set by Throw, so this takes back the latest throw and leaves the enemy
    // facing against the z axis.
    SetPosition(m_FlyStartPosition, -kForward);
    m_AnimationManager->Reset();
    SetState(EnemyState::Idle);
}

void EnemyController::StopFlyTween() {
    // The members are emptied as their contents are stopped, so calling this again with no flight
    // under way does nothing.
    std::exchange(m_FlyTween, {}).Kill();
    for (const auto& sound : std::exchange(m_FlyAudioActions, {}))
        sound->Stop();
}

void EnemyController::KickFly(const Vector3& origin, float force, float radius, float upwardModifier,
                              Action onGrounded) {
    // The push takes over a throw on its way, which would otherwise go on moving the enemy and land it a second time.
    StopFlyTween();
    m_OnLanded = std::move(onGrounded);
    SetState(EnemyState::Ragdoll);
    // An animator left on would go on posing the bones that the physics is to move.
    m_AnimationManager->SetAnimatorActive(false);
    for (const Music::AudioActionSettingsId& sound : m_FlySFX)
        sound.PlayOnMainController();
    m_Ragdoll.Launch(origin, force, radius, upwardModifier);
}

void EnemyController::Dance() {
    m_AnimationManager->Dance();
    m_Tween = Tweens::LocalRotate(GetTransform(), kDanceAngles, kDanceTurnTime);
}

void EnemyController::CheckProvocation() {
    // A dead player slaps nobody, and the final enemy, which comes within reach too, gets the kick.
    if (m_PlayerDistance >= m_Player->ProvokingDistance() || m_Player->GetPlayerState() != PlayerState::Running)
        return;
    // Leaving Idle first keeps the next update from asking for a second slap.
    SetState(EnemyState::Provoking);
    m_Player->DoSlap(IsLeftHandSlap(), this);
}

void EnemyController::CheckGetUp() {
    // Compares by the order of the states: once the run is past Running, fallen enemies stay down.
    if (m_GameplayDirector->GetGameplayState() > GameplayState::Running ||
        m_PlayerZDistance <= m_Player->GetUpDistance())
        return;
    // The director may refuse another chaser. The enemy then counts as dead, without the coins and
    // sound of Kill.
    if (!m_EnemyDirector->RegisterEnemyChaser(this)) {
        SetState(EnemyState::Dead);
        return;
    }
    SetState(EnemyState::Chasing);
    m_AnimationManager->Reset();
    SetColliderEnabled(true);
    // A chase moves by ForwardSpeed and SideSpeed. StartWarmup switches back to a direction and
    // one speed.
    UseNormalizedDirection = false;
}

void EnemyController::CheckRagdoll() {
    if (m_Ragdoll.CheckFinished())
        StopRagdoll();
}

void EnemyController::Chase() {
    m_EnemyDirector->SetEnemyMovement(*this);
    // The routine begins by leaving Chasing, which keeps later updates from starting another leap.
    if (m_PlayerZDistance < m_JumpAttackDistance)
        m_JumpRoutine = StartRoutine(JumpAttack());
}

void EnemyController::CheckLethalContact() {
    // The centre lies one range ahead and the radius is one range as well. With a range of 1, a
    // player 1.5 ahead is caught, but one 0.5 behind is not.
    const Vector3 reach = GetPosition() + m_RotationTransform->Forward() * m_JumpAttackRange;
    if (glm::distance(m_Player->GetPosition(), reach) < m_JumpAttackRange)
        m_Player->Kill();
}

Task<> EnemyController::JumpAttack() {
    StartWarmup();
    co_await WaitFor::Seconds(RandomBetween(m_JumpAttackWarmupTime));

    // Even an enemy that was stopped or killed meanwhile leaps.
    StartLeap();
    while (m_State == EnemyState::JumpAttack) {
        UpdateLeap();
        co_await NextFrame();
    }
    EndJumpAttack();
}

void EnemyController::StartWarmup() {
    m_EnemyDirector->UnregisterEnemyChaser(this);
    UseNormalizedDirection = true;
    // Heading and speed are frozen here, so the enemy runs straight on through the warm-up, and
    // the leap keeps this heading.
    MoveIntention = m_RotationTransform->Forward();
    MoveIntentionSpeed = glm::length(MoveVector);
    m_SpeechBubble->Stop();
    m_SpeechBubble->Play();
    m_JumpAttackTauntSFX.PlayOnMainController();
    SetState(EnemyState::JumpWarmup);
}

void EnemyController::StartLeap() {
    SetState(EnemyState::JumpAttack);
    m_IsJumpLethal = true;
    MoveIntentionSpeed = m_JumpAttackPower;
    m_JumpAttackJumpSFX.PlayOnMainController();
    m_AnimationManager->Attack();
}

void EnemyController::UpdateLeap() {
    // Each frame takes off a share of the speed, 4 percent at a brake power of 2 and 0.02 seconds.
    // That only approaches zero, so the limit below has to end the leap.
    MoveIntentionSpeed = Lerp(MoveIntentionSpeed, 0.0f, Time::Delta() * m_JumpAttackBrakePower);
    if (MoveIntentionSpeed < m_JumpAttackStopOnIntentionSpeed)
        EndJumpAttack();
    // An enemy that has overtaken the player along z can no longer kill in this leap.
    if (m_Player->GetPlayerState() != PlayerState::Running || GetPosition().z > m_Player->GetPosition().z)
        m_IsJumpLethal = false;
}

void EnemyController::EndJumpAttack() {
    // Force is needed because the state is JumpAttack. This leaves the enemy Stopped with its
    // mover off, and Reset then makes it Idle.
    StopChasing(true);
    m_IsJumpLethal = false;
    Reset();
    std::exchange(m_JumpRoutine, {}).Stop();
}

void EnemyController::OnAnimEnd() {
    // The animator can also leave the state for other reasons, such as the trigger that Reset
    // sets. By then the leap is over and nothing happens.
    if (m_State == EnemyState::JumpAttack)
        EndJumpAttack();
}

void EnemyController::AnimateFlight(float elapsed, float flyTime) {
    if (m_FlyImpacted)
        return;
    // With a flight of 2 seconds and an offset of 0.3, the speed is blended up to 1.7 seconds. The
    // first frame after that starts the impact, and the flag keeps it from starting again.
    if (elapsed <= flyTime - m_ImpactTimeOffset) {
        m_AnimationManager->SetAnimatorSpeed(Lerp(m_FlyAnimSpeedFromTo, elapsed / flyTime));
        return;
    }
    m_FlyImpacted = true;
    m_AnimationManager->SetAnimatorSpeed(1);
    PlayFlySound(m_FlyPreDropSFX);
    m_AnimationManager->FallImpact();
}

void EnemyController::PlayFlySound(const Music::AudioActionSettingsId& sound) {
    // Sounds kept here are cut off by StopFlyTween. KickFly plays its own without keeping them, so
    // they run to their end.
    if (auto playing = sound.PlayOnMainController())
        m_FlyAudioActions.push_back(std::move(playing));
}

void EnemyController::OnThrowLanded() {
    // Played directly rather than through PlayFlySound, or the StopFlyTween below would silence it
    // at once.
    m_FlyDropSFX.PlayOnMainController();
    m_OnLanded();
    StopFlyTween();
}

void EnemyController::StopRagdoll() {
    m_Ragdoll.SetActive(false);
    // The state is set before the callback, so one that the callback chooses stays in force.
    SetState(EnemyState::Stopped);
    m_OnLanded();
}

} // namespace Gameplay
