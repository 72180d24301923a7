#pragma once

#include "engine/core/live_list.h"

namespace Engine {

class Animator;
class ClipAnimation;

/// The enabled components that the animation phase advances.
struct AnimationPlayers {
    LiveList<Animator> Animators;
    LiveList<ClipAnimation> ClipAnimations;
};

void InstallAnimation();

} // namespace Engine
