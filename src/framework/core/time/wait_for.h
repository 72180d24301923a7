#pragma once

#include "engine/core/waits.h"

namespace Orvalis::Framework::Core {

/// A delay in game time that any number of tasks can await, each from its own beginning.
struct WaitForSeconds {
    Engine::Wait operator co_await() const { return Engine::Delay(Seconds); }

    float Seconds = 0;
};

namespace WaitFor {

/// The one shared instruction for this delay, rounded to a hundredth of a second.
const WaitForSeconds& Seconds(float delay);

} // namespace WaitFor
} // namespace Orvalis::Framework::Core
