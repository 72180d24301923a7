#pragma once

#include "engine/core/time.h"
#include "engine/runtime/date_time.h"
#include "framework/core/dependencies/lifecycle.h"

namespace Orvalis::Framework::Core {

class ITimeService : public IService {
public:
    /// In the local time zone.
    virtual Engine::DateTime Now() const = 0;
    virtual Engine::DateTime UtcNow() const = 0;
    /// Seconds of game time since the launch.
    virtual float Time() const = 0;
};

/// The device's own clock.
class TimeService final : public Engine::Object, public ITimeService {
public:
    Engine::DateTime Now() const override { return Engine::DateTime::Now(); }
    Engine::DateTime UtcNow() const override { return Engine::DateTime::UtcNow(); }
    float Time() const override { return static_cast<float>(Engine::Time::Now()); }
};

} // namespace Orvalis::Framework::Core
