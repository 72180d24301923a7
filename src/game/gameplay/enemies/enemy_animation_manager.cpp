/*
 * Adds the attack, warm-up and dance to the shared animations. Awake lets the base class set up
 * first and then fetches the behaviour that reports a state's end.
 */
#include "game/gameplay/enemies/enemy_animation_manager.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "game/gameplay/characters/anim_events_behaviour.h"

using namespace Engine;

namespace Gameplay {

namespace {
constexpr int kDanceCount = 3;
}

void EnemyAnimationManager::Attack() {
    m_Animator->SetTrigger("Attack");
}

void EnemyAnimationManager::SetWarmup(bool warmup) {
    m_Animator->SetBool("WarmUp", warmup);
}

void EnemyAnimationManager::Dance() {
    // The type is written before the trigger, so it is in place when the dance starts.
    m_Animator->SetInteger("DanceType", Random().Range(1, kDanceCount + 1));
    m_Animator->SetTrigger("Dance");
}

void EnemyAnimationManager::SetAnimatorSpeed(float speed) {
    m_Animator->SetSpeed(speed);
}

void EnemyAnimationManager::Awake() {
    BaseAnimationManager::Awake();
    m_AnimEventsBehaviour = m_Animator->GetBehaviour<AnimEventsBehaviour>();
}

} // namespace Gameplay
