/*
 * Turns tick counts into calendar fields and text, and back, by way of whole days in chrono's
 * calendar. The constructor and both readers build their value in `Compose`, which refuses a day
 * or time that does not exist. `Now`, `UtcNow` and `ToLocalTime` go through the installed
 * `IClock`, so they depend on start-up having provided one.
 */
#include "engine/runtime/date_time.h"

#include "engine/core/globals.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/saturating.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
// Tick 0 falls here. `sys_days` counts from 1970, where this day is -719162, so it is subtracted
// on the way to ticks and added on the way back.
constexpr chrono::sys_days kFirstDay = chrono::year(1) / chrono::January / 1;
constexpr std::array<std::string_view, 7> kDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The limit lies just below INT64_MAX, about 9.22e18, so a huge count saturates instead of
// overflowing in `llround`. Beyond 2^53 ticks, some 28 years, a double no longer holds every
// single tick.
TimeSpan Scale(double count, std::int64_t ticksEach) {
    constexpr double kLimit = 9.2e18;
    return TimeSpan(std::llround(std::clamp(count * static_cast<double>(ticksEach), -kLimit, kLimit)));
}

chrono::sys_days DayOf(DateTime time) {
    return kFirstDay + chrono::days(time.Ticks() / TimeSpan::kTicksPerDay);
}

DateTime StartOf(chrono::sys_days day) {
    return DateTime((day - kFirstDay).count() * TimeSpan::kTicksPerDay);
}

std::optional<DateTime> Compose(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return low <= value && value <= high; };
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // The ranges are tested on the plain numbers because chrono's month and day keep only a small
    // unsigned value, in which a wrong one might pass as right. `ok()` then rejects what the
    // ranges let through, such as 30 February.
    if (!within(year, 1, kLastYear) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok())
        return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    return StartOf(date) + TimeSpan::FromSeconds((hour * 60 + minute) * 60 + second);
}

/// The number that stands at a fixed place of the text, or -1.
int NumberAt(std::string_view text, std::size_t start, std::size_t length) {
    // Stays -1 when the text is too short or no number starts there; `Compose` refuses -1 in every
    // field.
    int number = -1;
    if (start + length <= text.size())
        std::from_chars(text.data() + start, text.data() + start + length, number);
    return number;
}

std::string ClockText(TimeSpan time) {
    return fmt::format("{:02}:{:02}:{:02}", time.Hours(), time.Minutes(), time.Seconds());
}

} // namespace

TimeSpan TimeSpan::FromDays(double days) {
    return Scale(days, kTicksPerDay);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return Scale(hours, kTicksPerHour);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return Scale(seconds, kTicksPerSecond);
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return Scale(milliseconds, kTicksPerMillisecond);
}

std::string TimeSpan::ToString() const {
    const TimeSpan length = Duration();
    std::string text = m_Ticks < 0 ? "-" : "";
    if (length.Days() > 0)
        text += fmt::format("{}.", length.Days());
    text += ClockText(length);
    // A tick is a ten-millionth of a second, hence seven digits: 5000000 left over is written
    // ".5000000".
    if (const std::int64_t fraction = length.m_Ticks % kTicksPerSecond; fraction != 0)
        text += fmt::format(".{:07}", fraction);
    return text;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return TimeSpan(SaturatingAdd(m_Ticks, other.m_Ticks));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<DateTime> time = Compose(year, month, day, hour, minute, second);
    if (!time)
        throw std::out_of_range(fmt::format("There is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    *this = *time;
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    return Installed<IClock>().UtcNow();
}

// Both readers pick out the numbers and then write the date again: that checks every other character.
std::optional<DateTime> DateTime::ParseHttpDate(std::string_view text) {
    // Without a month name this ends at 13, which `Compose` refuses. The name is looked for
    // anywhere in the text; the comparison below settles its place.
    const auto name = std::ranges::find_if(kMonthNames, [&](auto month) { return text.find(month) != text.npos; });
    const int month = static_cast<int>(name - kMonthNames.begin()) + 1;
    const auto time = Compose(NumberAt(text, 12, 4), month, NumberAt(text, 5, 2), NumberAt(text, 17, 2),
                              NumberAt(text, 20, 2), NumberAt(text, 23, 2));
    // The weekday is worked out anew, so "Mon, 06 Nov 1994 08:49:37 GMT" fails: that day was a
    // Sunday.
    return time && time->ToHttpDate() == text ? time : std::nullopt;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    const auto time = Compose(NumberAt(text, 0, 4), NumberAt(text, 5, 2), NumberAt(text, 8, 2), NumberAt(text, 11, 2),
                              NumberAt(text, 14, 2), NumberAt(text, 17, 2));
    return time && time->ToIso() == text ? time : std::nullopt;
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<int>(unsigned{chrono::year_month_day(DayOf(*this)).month()});
}

int DateTime::Day() const {
    return static_cast<int>(unsigned{chrono::year_month_day(DayOf(*this)).day()});
}

DayOfWeek DateTime::GetDayOfWeek() const {
    // Relies on the enum starting with Sunday as 0, as `c_encoding` does.
    return static_cast<DayOfWeek>(chrono::weekday(DayOf(*this)).c_encoding());
}

DateTime DateTime::AddMonths(int months) const {
    // 119988 months either way keep chrono's year and the multiplication in `StartOf` within
    // range; `DateTime` then clamps the result.
    const int limit = 12 * kLastYear;
    const chrono::year_month month = chrono::year(Year()) / Month() + chrono::months(std::clamp(months, -limit, limit));
    // For 31 January 2024 plus one month the smaller day is 29. `StartOf` gives midnight, so the
    // time of day is added back.
    return StartOf(month / std::min(chrono::day(Day()), (month / chrono::last).day())) + TimeOfDay();
}

DateTime DateTime::ToLocalTime() const {
    return *this + Installed<IClock>().UtcOffset(*this);
}

std::int64_t DateTime::ToUnixSeconds() const {
    return (*this - UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
}

std::string DateTime::ToString() const {
    return fmt::format("{:02}/{:02}/{:04} {}", Month(), Day(), Year(), ClockText(TimeOfDay()));
}

std::string DateTime::ToHttpDate() const {
    // Writes "GMT" without converting, so the value must already be universal time.
    return fmt::format("{}, {:02} {} {:04} {} GMT", kDayNames[static_cast<std::size_t>(GetDayOfWeek())], Day(),
                       kMonthNames[Month() - 1], Year(), ClockText(TimeOfDay()));
}

std::string DateTime::ToIso() const {
    return fmt::format("{:04}-{:02}-{:02}T{}Z", Year(), Month(), Day(), ClockText(TimeOfDay()));
}

} // namespace Engine
