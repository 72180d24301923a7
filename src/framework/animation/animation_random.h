#pragma once

#include "engine/core/globals.h"
#include "engine/math/random.h"

namespace Orvalis::Framework::Animation {

/// Animations only decorate, so their draws leave the game's stream alone.
inline Engine::RandomStream& AnimationRandom() {
    struct Stream : Engine::RandomStream {};
    return Engine::Global<Stream>();
}

} // namespace Orvalis::Framework::Animation
