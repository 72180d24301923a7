/*
 * Adds four animation types to the engine's type registry; a further type that is to be found
 * there needs a place in one of these calls.
 */
#include "framework/animation/animation_types.h"

#include "engine/serialization/type_registry.h"
#include "framework/animation/animation_basic.h"
#include "framework/animation/animation_handler.h"
#include "framework/animation/transform_animator/transform_animator_ultimate.h"

namespace Orvalis::Framework::Animation {

void RegisterAnimationTypes() {
    Engine::RegisterTypes<AnimationBasic, AnimationHandler>();
    Engine::RegisterTypes<TransformAnimator::TransformAction, TransformAnimator::TransformAnimatorUltimate>();
}

} // namespace Orvalis::Framework::Animation
