/*
 * Declares the one call that registers the animation types.
 */
#pragma once

namespace Orvalis::Framework::Animation {

void RegisterAnimationTypes();

} // namespace Orvalis::Framework::Animation
