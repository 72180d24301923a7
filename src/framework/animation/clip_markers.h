#pragma once

#include "engine/animation/animation_clip.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orvalis::Framework::Animation {

/// The names of the two events that tell an object's components where a clip begins and ends.
inline constexpr std::string_view kStartAnimationEvent = "StartAnimation";
inline constexpr std::string_view kEndAnimationEvent = "EndAnimation";

inline std::vector<Engine::AnimationEvent> ClipMarkers(const Engine::AnimationClip& clip) {
    return {{0, std::string(kStartAnimationEvent)}, {clip.Length(), std::string(kEndAnimationEvent)}};
}

} // namespace Orvalis::Framework::Animation
