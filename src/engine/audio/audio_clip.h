#pragma once

#include "engine/audio/audio.h"
#include "engine/core/object.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class Recording;

/// A sound asset: an Ogg Vorbis file of 44,100 Hz, mono or stereo. Loading one is quick however long it is.
class AudioClip final : public Object {
public:
    /// Throws AssetError for a file of another format.
    explicit AudioClip(const std::string& file);

    /// Samples per channel.
    std::int64_t SampleCount() const;
    int Frequency() const { return Audio::kSampleRate; }
    /// In seconds.
    float Length() const { return static_cast<float>(SampleCount()) / Audio::kSampleRate; }

private:
    friend class AudioSource;

    /// Shared with the voices that play it, so that the clip can be unloaded at any time.
    std::shared_ptr<Recording> m_Recording;
};

} // namespace Engine
