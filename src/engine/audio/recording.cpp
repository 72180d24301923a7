/*
 * Decodes Ogg Vorbis data held in memory into 16-bit samples, on request. A short sound is decoded
 * piece by piece, as far as it has been asked for, and its samples are kept; once it is complete,
 * the decoder and the compressed bytes are dropped. A long one keeps its bytes and decodes each
 * requested range anew into a buffer that the next request overwrites. Frames chooses between the
 * two, and Open makes the decoder when it is first needed.
 */
#include "engine/audio/recording.h"

#include "engine/assets/asset_files.h"
#include "engine/audio/audio.h"

#include <fmt/format.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <string_view>

namespace Engine {
namespace {

/// A header that claims more is taken to be damaged.
constexpr std::int64_t kMostFrames = std::int64_t{Audio::kSampleRate} * 60 * 20;
/// Effects are shorter, and may play many times at once. Music would take megabytes.
constexpr std::int64_t kMostKeptFrames = std::int64_t{Audio::kSampleRate} * 10;

} // namespace

// Lets vorbisfile read from memory through callbacks. They are given this object's address, so it
// must not be copied or moved.
class Recording::Decoder {
public:
    /// The bytes must outlive the decoder.
    Decoder(std::string_view bytes, const std::string& file) : m_Bytes(bytes) {
        if (ov_open_callbacks(this, &m_File, nullptr, 0, {&Read, &Seek, nullptr, &Tell}) != 0)
            throw AssetError(fmt::format("{}: not an Ogg Vorbis file", file));
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() { ov_clear(&m_File); }

    const vorbis_info& Format() { return *ov_info(&m_File, 0); }
    std::int64_t FrameCount() { return ov_pcm_total(&m_File, 0); }

    void MoveTo(std::int64_t frame) {
        // Requests that follow one another need no seek, which is much slower than reading on.
        if (ov_pcm_tell(&m_File) != frame)
            ov_pcm_seek(&m_File, frame);
    }

    /// Fills `samples` with the next ones, or as many as the file still gives.
    void Decode(std::span<std::int16_t> samples) {
        constexpr int kBigEndian = std::endian::native == std::endian::big;
        constexpr int kSigned = 1;
        // One ov_read gives only part of a large request, hence the loop. At the end of the file
        // or on an error the remaining samples keep the values they had.
        while (!samples.empty()) {
            const long bytes =
                ov_read(&m_File, reinterpret_cast<char*>(samples.data()), static_cast<int>(samples.size_bytes()),
                        kBigEndian, sizeof(std::int16_t), kSigned, nullptr);
            if (bytes <= 0)
                return;
            samples = samples.subspan(bytes / sizeof(std::int16_t));
        }
    }

private:
    static std::size_t Read(void* into, std::size_t size, std::size_t count, void* source) {
        Decoder& self = *static_cast<Decoder*>(source);
        const std::size_t bytes = self.m_Bytes.copy(static_cast<char*>(into), size * count, self.m_Position);
        // Seek keeps the position within the bytes, which copy needs, since it throws for a start
        // past the end.
        self.m_Position += static_cast<long>(bytes);
        return bytes / size;
    }

    static int Seek(void* source, ogg_int64_t offset, int origin) {
        Decoder& self = *static_cast<Decoder*>(source);
        const long size = std::ssize(self.m_Bytes);
        const long base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? self.m_Position : size;
        self.m_Position = std::clamp<long>(base + offset, 0, size);
        return 0;
    }

    static long Tell(void* source) { return static_cast<Decoder*>(source)->m_Position; }

    std::string_view m_Bytes;
    long m_Position = 0;
    OggVorbis_File m_File;
};

Recording::Recording(std::string bytes, const std::string& file) : m_File(file), m_Bytes(std::move(bytes)) {
    // This decoder serves only to read the format and length; no samples are decoded yet.
    Decoder decoder(m_Bytes, file);
    m_Channels = decoder.Format().channels;
    m_FrameCount = decoder.FrameCount();
    if (m_Channels > 2 || decoder.Format().rate != Audio::kSampleRate)
        throw AssetError(fmt::format("{}: a sound must be mono or stereo, at {} Hz", file, Audio::kSampleRate));
    // A negative count is how vorbisfile reports a failure, so that is refused here too.
    if (m_FrameCount <= 0 || m_FrameCount > kMostFrames)
        throw AssetError(fmt::format("{}: the sound is empty or too long", file));
}

// Defined here because destroying the decoder pointer needs the complete Decoder type.
Recording::~Recording() = default;

// Expects the range to lie within the sound. For a stereo sound with 100 frames decoded, asking
// for 50 from frame 100 needs 300 samples, has 200, decodes 100 more and returns those.
std::span<const std::int16_t> Recording::Frames(std::int64_t first, std::int64_t count) {
    if (IsLong())
        return Stream(first, count);
    const std::int64_t decoded = std::ssize(m_Samples);
    const std::int64_t needed = (first + count) * m_Channels;
    if (needed > decoded) {
        Open();
        m_Samples.resize(needed);
        // The decoder of a short sound is never moved, so it stands just where the kept samples
        // end.
        m_Decoder->Decode(std::span(m_Samples).subspan(decoded));
        if (first + count == m_FrameCount) {
            // The decoder goes first, as it views the bytes. Clearing alone would keep their
            // memory.
            m_Decoder.reset();
            m_Bytes.clear();
            m_Bytes.shrink_to_fit();
        }
    }
    return std::span(m_Samples).subspan(first * m_Channels, count * m_Channels);
}

bool Recording::IsLong() const {
    return m_FrameCount > kMostKeptFrames;
}

void Recording::Open() {
    // A missing decoder can also mean that a short sound is complete, and then its bytes are gone
    // and it must not be opened again.
    const bool decoded = !IsLong() && std::ssize(m_Samples) == m_FrameCount * m_Channels;
    if (m_Decoder || decoded)
        return;
    m_Decoder = std::make_unique<Decoder>(m_Bytes, m_File);
    // With the full size reserved, later growth does not move the samples, and spans given out
    // before stay valid.
    if (!IsLong())
        m_Samples.reserve(m_FrameCount * m_Channels);
}

std::span<const std::int16_t> Recording::Stream(std::int64_t first, std::int64_t count) {
    Open();
    // Zeros first, so that whatever the file fails to give is silence and not the last request's
    // sound.
    m_Samples.assign(count * m_Channels, 0);
    m_Decoder->MoveTo(first);
    m_Decoder->Decode(m_Samples);
    return m_Samples;
}

} // namespace Engine
