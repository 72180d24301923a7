/*
 * Drives one level from its building to the landing of the final enemy. SetupLevel lets go of the
 * old content, has the generator build the new and then hooks it up. From there OnUpdate moves the
 * gameplay director's state forward as the player runs, through the bonus stage and the stages of
 * the kick. The landing calls back into OnFlyGuyStopped, which picks the winning platform. The
 * slaps counted on the way feed both the statistics and the length of the throw.
 */
#include "game/gameplay/level/level_director.h"

#include "engine/animation/clip_animation.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/serialization/bounds.h"
#include "engine/serialization/codecs.h"
#include "engine/tween/tweens.h"
#include "game/data/modules/common_user_data.h"
#include "game/data/settings/general_settings.h"
#include "game/data/settings/settings_manager.h"
#include "game/data/user/user.h"
#include "game/gameplay/cameras/camera_manager.h"
#include "game/gameplay/enemies/enemy_director.h"
#include "game/gameplay/level/gameplay_caches.h"
#include "game/gameplay/level/level_generator.h"
#include "game/gameplay/level/target_platform.h"
#include "game/gameplay/level/target_platforms_spawner.h"
#include "game/gameplay/player/player_controller.h"
#include "game/gameplay/run/gameplay_director.h"
#include "game/gameplay/scenery/scenery_trigger.h"

#include <cmath>
#include <utility>

using namespace Engine;
using namespace Framework::Core;
using Quenwick::Settings::SettingsManager;

namespace Gameplay {
namespace {

/// How much earlier the attraction begins for each metre that the player is off to the side.
constexpr float kAttractionPerSideOffset = 0.5f;
/// The player is drawn to the final enemy in steps of up to its kick speed times the longest frame, and comes within
/// half a step of it: a shorter reach to the throw might be stepped over for ever, and the run would not end.
constexpr float kShortestReach = PlayerController::kFastestKick * Time::kMaxDelta / 2;
constexpr float kLongestReach = 50;
constexpr double kDanceDelay = 1;

constexpr float kWinLiftHeight = 1.4f;
constexpr float kWinLiftTime = 0.5f;

constexpr float kHiddenWallHeight = -5;
constexpr float kWallMoveTime = 0.5f;

void Aim(const Ref<VirtualCamera>& camera, const Ref<Transform>& target) {
    camera->SetFollow(target);
    camera->SetLookAt(target);
}

} // namespace

void LevelDirector::Fields(FieldList& fields) {
    fields.Add("m_PlayerController", m_PlayerController);
    fields.Add("m_FinalGuyAttractionDistance", m_FinalGuyAttractionDistance);
    fields.Add("m_FinalGuyKickAnimationDistance", m_FinalGuyKickAnimationDistance);
    fields.Add("m_FinalGuyFlystartDistance", m_FinalGuyFlystartDistance);
    fields.Add("m_KickOffset", m_KickOffset);
    fields.Add("m_KickForce", m_KickForce);
    fields.Add("m_KickRadius", m_KickRadius);
    fields.Add("m_KickUpwardModifier", m_KickUpwardModifier);
    fields.Add("m_DetailWall", m_DetailWall);
    fields.Add("m_Ease", m_Ease);
    fields.Add("m_LightsAnimator", m_LightsAnimator);
    fields.Add("m_LevelDimensions", m_LevelDimensions);
    fields.Add("m_LevelGenerator", m_LevelGenerator);
    fields.Add("m_SpawnWalls", m_SpawnWalls);
}

// The fly-start distance is tested first because it is the lower limit of the attraction distance,
// so that the pull on the player begins no later than the throw. The animation distance may be as
// small as 0: CheckKick throws without waiting for that stage.
void LevelDirector::OnAfterDeserialize() {
    RequireWithin("m_FinalGuyFlystartDistance", m_FinalGuyFlystartDistance, kShortestReach, kLongestReach);
    RequireWithin("m_FinalGuyKickAnimationDistance", m_FinalGuyKickAnimationDistance, 0.0f, kLongestReach);
    RequireWithin("m_FinalGuyAttractionDistance", m_FinalGuyAttractionDistance, m_FinalGuyFlystartDistance,
                  kLongestReach);
}

void LevelDirector::Initialize(Ref<IContext> context) {
    m_Context = context;
    const Ref<ILocator> locator = context->Locator();
    m_User = locator->Get<Quenwick::User::User>();
    m_GameplayDirector = locator->Get<GameplayDirector>();
    m_EnemyDirector = locator->Get<EnemyDirector>();
    m_CameraManager = locator->Get<CameraManager>();

    m_LevelGenerator->Initialize(locator->Get<EnemyCache>(), locator->Get<GameplayObjectCache>());
    // Has to be in place before the first SetupLevel, since the final enemy reaches this class
    // only through this event.
    m_LevelGenerator->OnThemeSetupDone.Add({this, &LevelDirector::OnThemeSetupDone});
}

void LevelDirector::DeInitialize() {
    if (m_FinalGuy)
        m_FinalGuy->DeInitialize();
    m_LevelGenerator->OnThemeSetupDone.Remove({this, &LevelDirector::OnThemeSetupDone});
}

void LevelDirector::OnUpdate() {
    for (const Ref<IUpdateable>& object : m_Updateables)
        object->OnUpdate();

    CheckBonusStage();
    CheckKick();

    if (Input::KeyDown(Key::K))
        DebugKickGuy();
    if (Input::KeyDown(Key::U))
        DebugResetGuy();
}

// Each step leans on the ones before it. The old content is released while the generator still
// lists it. The theme brings the roads that SetLevelDimensions places. Spawning raises the event
// that sets m_FinalGuy, which AdoptLevelContent and AimCameras then use without a test for null.
Task<> LevelDirector::SetupLevel() {
    ReleaseLevelContent();
    co_await m_LevelGenerator->DespawnGameplayObjects();
    co_await m_LevelGenerator->SetLevelTheme(m_GameplayDirector->ThemeSettingsID());

    m_LevelGenerator->SetLevelDimensions(m_LevelDimensions);
    m_PlayerController->SetPosition(kForward * m_LevelDimensions.PlayerStartOffset, kForward);
    m_LevelGenerator->SpawnTargetPlatforms(m_LevelDimensions);
    if (m_SpawnWalls)
        m_LevelGenerator->SpawnWalls(m_LevelDimensions);
    m_WinPlatform = nullptr;
    m_CoinsCollected = 0;

    co_await m_LevelGenerator->SpawnGameplayObjects(m_LevelDimensions, m_GameplayDirector->LevelSettingsID(),
                                                    m_GameplayDirector->BonusLevelSettingsID());
    AdoptLevelContent();
    AimCameras();
    m_ClappedEnemycount = 0;
    m_KilledEnemyCount = 0;
}

void LevelDirector::SetupTargetPlatformsMultiplier() {
    // Only bought tiers count here, whereas ThrowDistance includes the temporary addition in the
    // kick-force tier.
    const int boughtTiers =
        m_User->Data()->CommonData->MaxMultiplierTier()->GetCurrentTierIndex(/*includingTempAddition=*/false);
    m_LevelGenerator->SetupTargetPlatformsMultiplier(boughtTiers);
}

RunStatistics LevelDirector::GetRunStatistics() const {
    return {.CollectedCoins = m_CoinsCollected,
            .TotalEnemies = static_cast<int>(m_LevelGenerator->Enemies().size()),
            .SlappedEnemies = m_ClappedEnemycount,
            .KilledEnemies = m_KilledEnemyCount,
            .PlatformMultiplier = m_WinPlatform ? m_WinPlatform->Multiplier() : 1};
}

void LevelDirector::StopAllEnemies() {
    for (const Ref<EnemyController>& enemy : m_LevelGenerator->Enemies())
        enemy->StopChasing(false);
}

void LevelDirector::KillAllEnemies() {
    for (const Ref<EnemyController>& enemy : m_LevelGenerator->Enemies())
        enemy->Kill();
}

// Needs a landing first: m_WinPlatform is set in OnFlyGuyStopped and cleared by SetupLevel, and is
// used here without a test.
void LevelDirector::ActivateWinPlatform() {
    for (const Ref<TargetPlatform>& platform : m_LevelGenerator->PlatformSpawner()->Platforms()) {
        if (platform != m_WinPlatform)
            platform->DarkBlink().Forget();
    }
    m_WinPlatform->StartCelebration(m_FinalGuy->RagdollRoot()->Position().z);
    // The tween is kept so that ReleaseLevelContent can end it. Otherwise it could go on lifting
    // an enemy that is back in the cache or already placed in the next level.
    m_Tween = Tweens::Move(m_FinalGuy->GetTransform(), Axis::Y, kWinLiftHeight, kWinLiftTime).SetEase(Ease::OutExpo);
}

void LevelDirector::ShowDetailScreen(bool show) {
    m_LightsAnimator->Play();
    // A wall still on its way is stopped first, or two tweens would pull it towards different
    // heights.
    KillTweens(m_DetailWall);
    Tweens::Move(m_DetailWall, Axis::Y, show ? 0 : kHiddenWallHeight, kWallMoveTime).SetEase(m_Ease);
}

// The keys work in every state. While the run waits for the kicked enemy to land, they must not cost it that landing.
void LevelDirector::DebugKickGuy() {
    if (!m_FinalGuy)
        return;
    // A kick in mid-flight takes the flight over, and lands where the push leaves the enemy.
    Action onGrounded;
    if (IsKickInFlight())
        onGrounded = {this, &LevelDirector::OnFlyGuyStopped};
    m_FinalGuy->KickFly(m_FinalGuy->GetPosition() + m_KickOffset, m_KickForce, m_KickRadius, m_KickUpwardModifier,
                        std::move(onGrounded));
}

void LevelDirector::DebugResetGuy() {
    if (!m_FinalGuy)
        return;
    m_FinalGuy->Reset();
    // A reset ends the flight: the enemy has come down where it stands.
    if (IsKickInFlight())
        OnFlyGuyStopped();
}

bool LevelDirector::IsKickInFlight() const {
    return m_GameplayDirector->GetGameplayState() == GameplayState::KickFlying;
}

// Undoes AdoptLevelContent. The enemies come from a cache and may serve again, so a handler left
// on one could be added a second time, and its slaps and coins would count twice.
void LevelDirector::ReleaseLevelContent() {
    m_Tween.Kill();
    for (const Ref<EnemyController>& enemy : m_LevelGenerator->Enemies())
        enemy->OnEnemyStateChanged.Remove({this, &LevelDirector::OnEnemyStateChanged});
    m_Updateables.clear();
    for (const Ref<GameplayObject>& object : m_LevelGenerator->GameplayObjects())
        object->DeInitialize();
    m_AllCharacters.clear();
}

void LevelDirector::AdoptLevelContent() {
    for (const Ref<GameplayObject>& object : m_LevelGenerator->GameplayObjects()) {
        object->Initialize(m_Context);
        m_Updateables.emplace_back(object);
    }
    // The road's props are not among the generator's objects.
    for (const Ref<SceneryTrigger>& trigger : m_LevelGenerator->GetComponentsInChildren<SceneryTrigger>())
        trigger->Initialize(m_Context);
    for (const Ref<EnemyController>& enemy : m_LevelGenerator->Enemies()) {
        // The final enemy is not in Enemies() and gets no handler, so its fall in the kick brings
        // no slap and no coins.
        enemy->OnEnemyStateChanged.Add({this, &LevelDirector::OnEnemyStateChanged});
        m_AllCharacters.emplace_back(enemy);
    }
    m_AllCharacters.emplace_back(m_FinalGuy);
    m_AllCharacters.emplace_back(m_PlayerController);
}

void LevelDirector::AimCameras() {
    Aim(m_CameraManager->FlyguyFollowCamera(), m_FinalGuy->RagdollRoot());
    Aim(m_CameraManager->FinalCelebrationCamera(), m_FinalGuy->RagdollRoot());
    Aim(m_CameraManager->PlayerSkinDetailCamera(), m_PlayerController->GetTransform());
}

void LevelDirector::CheckBonusStage() {
    if (m_GameplayDirector->GetGameplayState() == GameplayState::Running &&
        m_PlayerController->GetPosition().z >= m_LevelDimensions.RoadLength()) {
        m_GameplayDirector->SetGameState(GameplayState::BonusStage);
        StopAllEnemies();
    }
}

/// A long frame may pass through all three stages.
void LevelDirector::CheckKick() {
    // The comparison relies on the order in which GameplayState lists its stages. States after the
    // flight, such as KickedGuyLanded, have to come later than KickFlying, or the enemy would be
    // thrown again.
    const auto isBefore = [this](GameplayState stage) { return m_GameplayDirector->GetGameplayState() < stage; };
    if (isBefore(GameplayState::BonusStage))
        return;

    const Vector3 gap = m_FinalGuy->GetPosition() - m_PlayerController->GetPosition();
    const float distance = glm::length(gap);
    // Being off to the side shortens the measured approach. At 2 m to the side and 9 m ahead it is
    // 9 - 0.5 * 2 = 8, so with the default distance of 8 the pull starts 1 m earlier than on the
    // middle line.
    const float approach = std::abs(gap.z) - kAttractionPerSideOffset * std::abs(gap.x);

    if (isBefore(GameplayState::KickingAttraction) && approach <= m_FinalGuyAttractionDistance) {
        m_PlayerController->SetAttractionTarget(m_FinalGuy->GetTransform());
        m_GameplayDirector->SetGameState(GameplayState::KickingAttraction);
    }
    if (isBefore(GameplayState::KickingAnimation) && distance <= m_FinalGuyKickAnimationDistance) {
        m_PlayerController->DoKick();
        m_GameplayDirector->SetGameState(GameplayState::KickingAnimation);
    }
    if (isBefore(GameplayState::KickFlying) && distance <= m_FinalGuyFlystartDistance)
        ThrowFinalGuy();
}

void LevelDirector::ThrowFinalGuy() {
    m_PlayerController->StopKick();
    m_PlayerController->SetAttractionTarget(nullptr);
    m_FinalGuy->Throw(kForward * ThrowDistance(), {this, &LevelDirector::OnFlyGuyStopped});
    // OnFlyGuyStopped ends the run only in this state, so it has to be set before the landing is
    // reported.
    m_GameplayDirector->SetGameState(GameplayState::KickFlying);
}

/// The kick-force tier sets the farthest throw; the run decides how near to that this one comes.
float LevelDirector::ThrowDistance() const {
    const auto general = SettingsManager::GeneralSettings();
    const float rowLength =
        m_LevelGenerator->PlatformSpawner()->PlatformSize() * static_cast<float>(general->FinalPlatformsCount);
    // The enemy starts a little before the row, and the full reach ends FinalGuyFlyEndOffset short
    // of the row's end. With a row of 60 m and the defaults it is 60 + 0.5 - 2 = 58.5, which comes
    // down 58 m into the row.
    const float reach = rowLength + m_LevelDimensions.FinalGuyStandingOffset - m_LevelDimensions.FinalGuyFlyEndOffset;

    const float kickForce =
        m_User->Data()->CommonData->KickForceTier()->GetCurrentTier(/*includingTempAddition=*/true).Value;
    const float nearest = reach * general->MinFinalThrowDistanceDelta;
    // With a no-bonus share of 0.4 and a kick force of 0.5, the farthest throw is 0.4 + 0.6 * 0.5
    // = 0.7 of the reach. Nothing is clamped, so a force above 1 would go past the reach.
    const float farthest = reach * LerpUnclamped(general->MaxFinalThrowNoBonusDistanceDelta, 1.0f, kickForce);

    const auto enemies = static_cast<float>(m_LevelGenerator->Enemies().size());
    const float slapShare = enemies > 0 ? static_cast<float>(m_ClappedEnemycount) / enemies : 0;
    // Slaps and combo multiply, so a long throw needs both: 30 of 40 enemies slapped with a combo
    // value of 0.8 give 0.75 * 0.8 = 0.6. The random extra below is added after this clamp and is
    // not limited by it.
    const float merit = Clamp01(slapShare * m_EnemyDirector->RoadCombo().DeltaValue());
    return Lerp(nearest, farthest, merit + Random().Value() * general->MaxFinalThrowRandomExtraDelta);
}

Task<> LevelDirector::DanceAfterLanding() {
    const Ref<EnemyController> landed = m_FinalGuy;
    co_await DelayRealtime(kDanceDelay);
    // The level may have been rebuilt during the wait. The cache may hand the same enemy to the
    // next level, so comparing enemies is not enough and the state is tested as well.
    if (landed == m_FinalGuy && m_GameplayDirector->GetGameplayState() == GameplayState::KickedGuyLanded)
        landed->Dance();
}

void LevelDirector::OnThemeSetupDone(Ref<EnemyController> enemy) {
    m_FinalGuy = std::move(enemy);
    m_FinalGuy->Reset();
    m_FinalGuy->StopChasing(false);
}

// Each change of state counts on its own. An enemy that falls and later dies adds to both counts
// and pays both rewards: 2 coins for the slap and 3 for the kill, say, make 5. Listeners are told
// before the counts move.
void LevelDirector::OnEnemyStateChanged(Ref<EnemyController> enemy, EnemyState state) {
    OnEnemyStateChange.Raise(enemy, state);
    if (state == EnemyState::Dead) {
        ++m_KilledEnemyCount;
        m_CoinsCollected += enemy->EnemyID().GetSettings()->CoinsForKill;
    } else if (state == EnemyState::Falling) {
        ++m_ClappedEnemycount;
        m_CoinsCollected += enemy->EnemyID().GetSettings()->CoinsForSlap;
    }
}

void LevelDirector::OnFlyGuyStopped() {
    // Only the flight of the run's own kick ends the run, once: not one that outlasts a run given up.
    if (!IsKickInFlight())
        return;
    // Set before the state changes, so that whatever reacts to KickedGuyLanded finds the platform
    // in place.
    m_WinPlatform = m_LevelGenerator->PlatformSpawner()->GetPlatformByZPositon(m_FinalGuy->GetRagdollMaxZPosition());
    m_GameplayDirector->SetGameState(GameplayState::KickedGuyLanded);
    StartRoutine(DanceAfterLanding());
}

} // namespace Gameplay
