#pragma once

#include <functional>
#include <span>

namespace Engine {

/// The application's sound output. Until a device is opened the frames drive it: nothing is heard, but sounds start,
/// advance and end as they would, and the same way in every run. All of it stands still while the application is
/// paused.
namespace Audio {

inline constexpr int kSampleRate = 44100;

/// Sends the sound to the system's default device from now on. If there is none, warns and leaves things as they are.
void OpenDevice();

/// The seconds of sound played so far. Unlike the frame time, it is exact to the sample and ignores the time scale.
double DspTime();

/// Receives each frame's mixed samples, left and right in turn, while there is no device. With no listener either,
/// nothing is decoded or mixed.
void SetListener(std::function<void(std::span<const float>)> listener);

/// The effects phase calls this.
void AdvanceFrame();

} // namespace Audio
} // namespace Engine
