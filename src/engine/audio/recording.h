#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// The samples of an Ogg Vorbis file. They are decoded as playback first reaches them. A short sound then keeps
/// them, and lets the file go; a long one is decoded anew each time. Until then only the file is kept: most sounds
/// that are loaded never play. A *frame* is one sample of each channel.
class Recording {
public:
    /// Throws an AssetError that names `file` unless the bytes are mono or stereo at the engine's sample rate.
    Recording(std::string bytes, const std::string& file);
    ~Recording();

    int Channels() const { return m_Channels; }
    /// At least 1.
    std::int64_t FrameCount() const { return m_FrameCount; }

    /// Opens the decoder and makes room for all of a short sound, unless that is done, so that the device's thread
    /// need not. The mixer calls this under its lock when a voice starts.
    void Open();
    /// The samples of a range of frames; a damaged file ends in silence. Only the mixer calls this, under its lock.
    std::span<const std::int16_t> Frames(std::int64_t first, std::int64_t count);

private:
    class Decoder;

    bool IsLong() const;
    std::span<const std::int16_t> Stream(std::int64_t first, std::int64_t count);

    std::string m_File;
    std::string m_Bytes; ///< Empty once a short sound is decoded.
    std::unique_ptr<Decoder> m_Decoder;
    std::vector<std::int16_t> m_Samples;
    int m_Channels = 0;
    std::int64_t m_FrameCount = 0;
};

} // namespace Engine
