/*
 * Passes the player's moves to the animator by parameter name: slaps and the kick set triggers,
 * combo and sprint set booleans, so the names must match the animator's.
 */
#include "game/gameplay/player/player_animation_manager.h"

#include "engine/animation/animator.h"

namespace Gameplay {

void PlayerAnimationManager::SlapLeft() {
    m_Animator->SetTrigger("SlapLeft");
}

void PlayerAnimationManager::SlapRight() {
    m_Animator->SetTrigger("SlapRight");
}

void PlayerAnimationManager::Kick() {
    m_Animator->SetTrigger("Kick");
}

void PlayerAnimationManager::SetCombo(bool combo) {
    m_Animator->SetBool("Combo1", combo);
}

void PlayerAnimationManager::SetSprinting(bool sprinting) {
    m_Animator->SetBool("Sprint", sprinting);
}

} // namespace Gameplay
