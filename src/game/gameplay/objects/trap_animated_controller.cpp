/*
 * Ties the button trap to an animator, which gets its Play trigger when the trap goes off and its
 * Reset trigger when the trap is made ready again.
 */
#include "game/gameplay/objects/trap_animated_controller.h"

#include "engine/animation/animator.h"
#include "engine/serialization/codecs.h"

using namespace Engine;

namespace Gameplay {

void TrapAnimatedController::Fields(FieldList& fields) {
    ButtonTrapAnimator::Fields(fields);
    fields.Add("m_Animator", m_Animator);
}

void TrapAnimatedController::Reset() {
    ButtonTrapAnimator::Reset();
    m_Animator->SetTrigger("Reset");
}

void TrapAnimatedController::ExplodeBomb() {
    m_Animator->SetTrigger("Play");
}

} // namespace Gameplay
