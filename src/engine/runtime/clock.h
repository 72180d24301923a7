#pragma once

#include "engine/runtime/date_time.h"

namespace Engine {

/// The calendar behind `DateTime::Now()`. The program installs one at start-up.
class IClock {
public:
    virtual ~IClock() = default;

    virtual DateTime UtcNow() const = 0;
    /// How far local time is ahead of universal time at that moment.
    virtual TimeSpan UtcOffset(DateTime utc) const = 0;
};

/// The machine's clock and time zone.
class SystemClock final : public IClock {
public:
    DateTime UtcNow() const override;
    TimeSpan UtcOffset(DateTime utc) const override;
};

/// A start date plus the frame loop's real time, so that a run can be repeated exactly.
class VirtualClock final : public IClock {
public:
    explicit VirtualClock(DateTime utcAtLaunch, TimeSpan utcOffset = {})
        : m_UtcAtLaunch(utcAtLaunch), m_UtcOffset(utcOffset) {}

    DateTime UtcNow() const override;
    TimeSpan UtcOffset(DateTime) const override { return m_UtcOffset; }

    /// Jumps to that time and runs on from there.
    void SetUtcNow(DateTime utc) { m_UtcAtLaunch = m_UtcAtLaunch + (utc - UtcNow()); }
    void SetUtcOffset(TimeSpan offset) { m_UtcOffset = offset; }

private:
    DateTime m_UtcAtLaunch;
    TimeSpan m_UtcOffset;
};

} // namespace Engine
