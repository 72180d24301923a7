/*
 * Reads a sound file's bytes into a shared Recording, which checks the format and knows the
 * length.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/asset_files.h"
#include "engine/audio/recording.h"

namespace Engine {

AudioClip::AudioClip(const std::string& file)
    : m_Recording(std::make_shared<Recording>(AssetFiles::Read(file), file)) {}

std::int64_t AudioClip::SampleCount() const {
    return m_Recording->FrameCount();
}

} // namespace Engine
