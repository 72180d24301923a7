#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A signed length of time in ticks of 100 nanoseconds. Arithmetic saturates, since ticks also come from saved files.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : m_Ticks(std::max(ticks, -INT64_MAX)) {}

    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    constexpr std::int64_t Ticks() const { return m_Ticks; }

    /// The components, each with the sign of the span.
    constexpr int Days() const { return static_cast<int>(m_Ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(m_Ticks % kTicksPerDay / kTicksPerHour); }
    constexpr int Minutes() const { return static_cast<int>(m_Ticks % kTicksPerHour / kTicksPerMinute); }
    constexpr int Seconds() const { return static_cast<int>(m_Ticks % kTicksPerMinute / kTicksPerSecond); }

    constexpr double TotalMinutes() const { return static_cast<double>(m_Ticks) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_Ticks) / kTicksPerSecond; }

    /// The absolute value.
    constexpr TimeSpan Duration() const { return m_Ticks < 0 ? -*this : *this; }

    /// "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    constexpr TimeSpan operator-() const { return TimeSpan(-m_Ticks); }
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t m_Ticks = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A Gregorian date and time in ticks since 0001-01-01 00:00:00, held within the years 1 to 9999.
/// It carries no time zone: whoever stores one says whether it is local or universal.
class DateTime {
public:
    static constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : m_Ticks(std::clamp<std::int64_t>(ticks, 0, kMaxTicks)) {}
    /// Throws `std::out_of_range` when there is no such day or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The installed clock's time, in the local time zone and in universal time.
    static DateTime Now();
    static DateTime UtcNow();

    static DateTime UnixEpoch() { return {1970, 1, 1}; }

    /// Reads exactly "Sun, 06 Nov 1994 08:49:37 GMT".
    static std::optional<DateTime> ParseHttpDate(std::string_view text);
    /// Reads exactly "1994-11-06T08:49:37Z".
    static std::optional<DateTime> ParseIso(std::string_view text);

    constexpr std::int64_t Ticks() const { return m_Ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    DayOfWeek GetDayOfWeek() const;
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(m_Ticks % TimeSpan::kTicksPerDay); }
    /// The midnight at which this day began.
    DateTime Date() const { return *this - TimeOfDay(); }

    /// Moves by calendar months; a day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }

    /// Takes this as universal time and shifts it into the installed clock's time zone.
    DateTime ToLocalTime() const;
    std::int64_t ToUnixSeconds() const;

    /// "12/31/2024 23:59:30"
    std::string ToString() const;
    std::string ToHttpDate() const;
    std::string ToIso() const;

    DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(m_Ticks) + span).Ticks()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t m_Ticks = 0;
};

} // namespace Engine
