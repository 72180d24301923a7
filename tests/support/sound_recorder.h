#pragma once

#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

namespace Testing {

/// Keeps the left channel of everything that the application plays while this object lives.
class SoundRecorder {
public:
    SoundRecorder() {
        Engine::Audio::SetListener([this](std::span<const float> mixed) {
            for (std::size_t i = 0; i < mixed.size(); i += 2)
                Samples.push_back(mixed[i]);
        });
    }
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;
    ~SoundRecorder() { Engine::Audio::SetListener(nullptr); }

    /// The highest level since the last call.
    float TakePeak() {
        float peak = 0;
        for (; m_Measured < Samples.size(); ++m_Measured)
            peak = std::max(peak, std::abs(Samples[m_Measured]));
        return peak;
    }

    std::vector<float> Samples;

private:
    std::size_t m_Measured = 0;
};

} // namespace Testing
