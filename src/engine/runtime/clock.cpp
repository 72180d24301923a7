/*
 * Gives the current universal time and the local offset, either from the operating system or from
 * a stored start plus the frame loop's real time.
 */
#include "engine/runtime/clock.h"

#include "engine/core/time.h"

#include <chrono>
#include <ctime>

namespace Engine {

DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

TimeSpan SystemClock::UtcOffset(DateTime utc) const {
    const std::time_t seconds = utc.ToUnixSeconds();
    std::tm local{};
    // `tm_gmtoff` counts seconds east of Greenwich, daylight saving included; a failed conversion
    // yields no offset.
    return localtime_r(&seconds, &local) ? TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond) : TimeSpan();
}

DateTime VirtualClock::UtcNow() const {
    return m_UtcAtLaunch + TimeSpan::FromSeconds(Time::Realtime());
}

} // namespace Engine
