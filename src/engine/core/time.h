#pragma once

#include <cstdint>

/// The time of the current frame, in seconds. It moves only when the application steps.
namespace Engine::Time {

/// A longer frame counts as this long, so that a stall does not throw the game forward.
inline constexpr float kMaxDelta = 0.1f;

/// The frame's length and the time since the start, under the time scale.
float Delta();
double Now();

/// The same without the time scale.
float UnscaledDelta();
double UnscaledNow();

/// The time since the start, with stalls at their full length.
double Realtime();

/// The number of the current frame; 0 before the first.
std::int64_t Frame();

/// A new scale holds from the next frame.
float Scale();
void SetScale(float scale);

/// The frames a second that the window aims for, up to the display's refresh rate; 0 or less leaves the pace to the
/// display.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

/// Begins the next frame.
void Advance(double realDelta);
/// Begins a frame of no length, before which only `Realtime` has moved.
void AdvanceRealtime(double realDelta);

} // namespace Engine::Time
