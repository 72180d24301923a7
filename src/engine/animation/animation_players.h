#pragma once

#include "engine/core/live_list.h"
#include "engine/math/random.h"

namespace Engine {

class Animator;
class ClipAnimation;

/// The enabled components that the animation phase advances.
struct AnimationPlayers {
    LiveList<Animator> Animators;
    LiveList<ClipAnimation> ClipAnimations;
    /// For states that start at random. Apart from the game's stream, so that animating never changes a run.
    RandomStream StartTimes;
};

} // namespace Engine
