/*
 * Steers the crowd that runs behind the player and moves the speed, distance and combo meters with
 * the slaps. A chaser's place in m_ActiveEnemies is its rank, and SetEnemyMovement turns that rank
 * into a target point and speeds. The point is measured from the player position that OnUpdate
 * stored last, so OnUpdate has to have run first. Level events raise the meters, and changes of
 * the gameplay state reset them.
 */
#include "game/gameplay/enemies/enemy_director.h"

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/serialization/bounds.h"
#include "engine/serialization/codecs.h"
#include "framework/core/extensions/list_extensions.h"
#include "framework/core/extensions/math_extensions.h"
#include "game/gameplay/enemies/enemy_controller.h"
#include "game/gameplay/level/level_director.h"
#include "game/gameplay/player/player_controller.h"
#include "game/gameplay/run/gameplay_director.h"

#include <algorithm>
#include <iterator>

using namespace Engine;
using namespace Framework::Core;
using namespace Utils::ExtensionsUtils;

namespace Gameplay {
namespace {
/// The player's running speed, around the shipped 8.5 to 11 m/s.
constexpr float kSlowestRun = 1;
constexpr float kFastestRun = 100;
} // namespace

void EnemyDirector::OnAfterDeserialize() {
    RequireWithin("m_PlayerSpeed MinMax x", m_PlayerSpeed.MinMax.x, kSlowestRun, kFastestRun);
    // The lower end is checked first because it is the floor for the upper one: 8.5 to 11 passes,
    // 11 to 8.5 does not.
    RequireWithin("m_PlayerSpeed MinMax y", m_PlayerSpeed.MinMax.y, m_PlayerSpeed.MinMax.x, kFastestRun);
}

void EnemyDirector::Fields(FieldList& fields) {
    fields.Add("m_MaxActiveChasers", m_MaxActiveChasers);
    fields.Add("m_SwapChance", m_SwapChance);
    fields.Add("m_EnemyIndexZOffset", m_EnemyIndexZOffset);
    fields.Add("m_EnemyMinMaxSpeed", m_EnemyMinMaxSpeed);
    fields.Add("m_ForwardSpeedPower", m_ForwardSpeedPower);
    fields.Add("m_SideSpeedPower", m_SideSpeedPower);
    fields.Add("x_Offset", x_Offset);
    fields.Add("m_RandomTimer", m_RandomTimer);
    fields.Add("m_DynamicDistance", m_DynamicDistance);
    fields.Add("m_PlayerSpeed", m_PlayerSpeed);
    fields.Add("m_ComboMeter", m_ComboMeter);
}

void EnemyDirector::Initialize(Ref<IContext> context) {
    GameplayStateListener::Initialize(context);
    m_Player = context->Locator()->Get<PlayerController>();
    m_LevelDirector = context->Locator()->Get<LevelDirector>();
    m_LevelDirector->OnEnemyStateChange.Add({this, &EnemyDirector::OnEnemyStateChanged});
}

void EnemyDirector::DeInitialize() {
    GameplayStateListener::DeInitialize();
    if (m_LevelDirector)
        m_LevelDirector->OnEnemyStateChange.Remove({this, &EnemyDirector::OnEnemyStateChanged});
}

void EnemyDirector::OnUpdate() {
    m_PlayerPosition = m_Player->GetPosition();

    // Clearing the list is enough for a new draw, since RandomOfRank refills it on demand. With
    // nobody in the chase the timer still restarts, but the old draws stay.
    if (m_NextRandomTime < Time::Now()) {
        m_NextRandomTime = Time::Now() + RandomBetween(m_RandomTimer);
        if (!m_ActiveEnemies.empty())
            m_Randomizer.clear();
    }

    const GameplayState state = m_GameplayDirector->GetGameplayState();
    if (state == GameplayState::Running) {
        m_DynamicDistance.OnUpdate(Time::Delta());
        m_ComboMeter.OnUpdate(Time::Delta());
    }
    if (state == GameplayState::Running || state == GameplayState::BonusStage)
        m_PlayerSpeed.OnUpdate(Time::Delta());
}

bool EnemyDirector::RegisterEnemyChaser(const Ref<EnemyController>& enemy) {
    // In a full crowd a draw above m_SwapChance refuses the newcomer. The test for an empty list
    // covers a limit of 0, where there is nobody to pick. The picked enemy is not erased here;
    // outside LevelSetup, entries leave the list through UnregisterEnemyChaser.
    if (std::ssize(m_ActiveEnemies) >= m_MaxActiveChasers) {
        if (m_ActiveEnemies.empty() || Random().Value() > m_SwapChance)
            return false;
        Extensions::ListExtensions::PickRandom(m_ActiveEnemies)->StopChasing(false);
    }
    // The size is read after the possible stop, so the rank fits a list that has just shrunk.
    // Whoever stood at this rank or behind it moves back by one.
    const int rank = Random().Range(0, static_cast<int>(m_ActiveEnemies.size()));
    m_ActiveEnemies.insert(m_ActiveEnemies.begin() + rank, enemy);
    return true;
}

void EnemyDirector::UnregisterEnemyChaser(const Ref<EnemyController>& enemy) {
    // Does nothing for an enemy that is not listed. Those behind it move up a rank and so get new
    // targets.
    std::erase(m_ActiveEnemies, enemy);
}

void EnemyDirector::SetEnemyMovement(EnemyController& enemy) {
    const std::size_t rank = std::ranges::find(m_ActiveEnemies, Ref(&enemy)) - m_ActiveEnemies.begin();
    // The added 1 keeps the share below 1 and the divisor above zero. With five chasers, rank 2
    // gets 2 / 6, a third of the way between the two ends of each range.
    const float share = static_cast<float>(rank) / static_cast<float>(m_ActiveEnemies.size() + 1);
    const Vector3 position = enemy.GetPosition();

    const float targetZ = m_PlayerPosition.z - m_DynamicDistance.Value() - m_EnemyIndexZOffset * rank;
    // The speed grows with the gap to the slot. By default rank 0 has a factor of 4: a gap of 3
    // gives 12, while a gap of 1 gives 4, which the clamp lifts to 7. A chaser ahead of its slot
    // therefore still runs forward.
    const float forwardSpeed = (targetZ - position.z) * Lerp(m_ForwardSpeedPower, share);
    enemy.ForwardSpeed = glm::clamp(forwardSpeed, m_EnemyMinMaxSpeed.x, m_EnemyMinMaxSpeed.y);

    // Even ranks keep to one side and odd ranks to the other. By default the offset starts at 0,
    // so rank 0 runs straight behind the player.
    const float side = rank % 2 == 0 ? 1 : -1;
    const float targetX = m_PlayerPosition.x + side * Lerp(x_Offset, share) * RandomOfRank(rank);
    enemy.SideSpeed = (targetX - position.x) * Lerp(m_SideSpeedPower, share);
}

void EnemyDirector::OnGameplayStateChanged(GameplayState state) {
    using enum GameplayState;
    if (state == LevelSetup) {
        m_ActiveEnemies.clear();
        m_Randomizer.clear();
    }
    if (state == Running)
        m_DynamicDistance.Reset();
    // The combo stands still off the road, so one that fills up in the bonus stage stays on through the kick and its
    // reward, until the next run starts.
    if (state == Running || state == BonusStage) {
        m_PlayerSpeed.Reset();
        m_ComboMeter.Reset();
    }
}

void EnemyDirector::OnEnemyStateChanged(Ref<EnemyController>, EnemyState state) {
    if (state != EnemyState::Falling)
        return;
    m_PlayerSpeed.Increment();
    m_ComboMeter.Increment();
    // With nobody chasing, a slap resets the distance instead of raising it.
    if (m_ActiveEnemies.empty())
        m_DynamicDistance.Reset();
    else
        m_DynamicDistance.Increment();
}

float EnemyDirector::RandomOfRank(std::size_t rank) {
    // Draws are kept by rank, not by enemy: asking for rank 3 of an empty list draws four values,
    // and an enemy that changes rank takes over the offset of its new one.
    while (m_Randomizer.size() <= rank)
        m_Randomizer.push_back(Random().Value());
    return m_Randomizer[rank];
}

} // namespace Gameplay
