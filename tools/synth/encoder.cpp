/*
 * Turns a Sound into the bytes of an Ogg Vorbis file held in memory. Encode feeds an Encoder
 * blocks of samples; the encoder passes them through Vorbis analysis into packets and collects
 * these in an Ogg stream. The headers are paged out on construction, and the audio pages when
 * Finish is called, so Finish has to come last and once.
 */
#include "sound.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace Synth {
namespace {

constexpr float kQuality = 0.2f;
constexpr std::size_t kBlockSize = 1024;

/// Rounds to 16 bits, so that the last digits of the maths library's results do not reach the file.
float Quantised(double sample) {
    // Steps are 1/32768 apart: 0.1 becomes 3277/32768, or about 0.100006, and a tiny difference in
    // the input mostly lands on the same step.
    constexpr double kLevels = 32768;
    return static_cast<float>(std::round(sample * kLevels) / kLevels);
}

// Owns the C structures of both libraries. They hold pointers to one another, the block to the
// state and the state to the info, so an encoder must stay where it was built and cannot be
// copied.
class Encoder {
public:
    explicit Encoder(std::size_t channelCount) {
        vorbis_info_init(&m_Info);
        if (vorbis_encode_init_vbr(&m_Info, static_cast<long>(channelCount), kSampleRate, kQuality) != 0)
            throw std::runtime_error("The Vorbis encoder does not support this format");
        vorbis_analysis_init(&m_State, &m_Info);
        vorbis_block_init(&m_State, &m_Block);
        // The fixed serial number keeps the output the same from one build to the next.
        ogg_stream_init(&m_Stream, 1);
        WriteHeaders();
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    ~Encoder() {
        // Goes in the reverse order of the setup, since the later structures refer to the earlier
        // ones.
        ogg_stream_clear(&m_Stream);
        vorbis_block_clear(&m_Block);
        vorbis_dsp_clear(&m_State);
        vorbis_info_clear(&m_Info);
    }

    // Every channel must hold at least first + count samples. The count must not be 0, which
    // Submit would take as the end of the stream.
    void Write(const std::vector<Signal>& channels, std::size_t first, std::size_t count) {
        float** buffers = vorbis_analysis_buffer(&m_State, static_cast<int>(count));
        for (std::size_t channel = 0; channel < channels.size(); ++channel) {
            const double* samples = channels[channel].Samples().data() + first;
            std::transform(samples, samples + count, buffers[channel], Quantised);
        }
        Submit(count);
    }

    std::string Finish() {
        Submit(0);
        FlushPages();
        return m_Bytes;
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&m_State, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers)
            ogg_stream_packetin(&m_Stream, &header);
        vorbis_comment_clear(&comment);
        // Vorbis wants the audio to begin on a fresh page, so the headers are flushed before any
        // of it is submitted.
        FlushPages();
    }

    // Drains all blocks that are ready; a call may yield none, as the analysis looks ahead. The
    // stream copies each packet, so the variable can be reused.
    void Submit(std::size_t count) {
        vorbis_analysis_wrote(&m_State, static_cast<int>(count));
        while (vorbis_analysis_blockout(&m_State, &m_Block) == 1) {
            vorbis_analysis(&m_Block, nullptr);
            vorbis_bitrate_addblock(&m_Block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&m_State, &packet) == 1;)
                ogg_stream_packetin(&m_Stream, &packet);
        }
    }

    void FlushPages() {
        for (ogg_page page; ogg_stream_flush(&m_Stream, &page) != 0;) {
            m_Bytes.append(page.header, page.header + page.header_len);
            m_Bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info m_Info;
    vorbis_dsp_state m_State;
    vorbis_block m_Block;
    ogg_stream_state m_Stream;
    std::string m_Bytes;
};

} // namespace

std::string Encode(const Sound& sound) {
    Encoder encoder(sound.Channels.size());
    const std::size_t length = sound.Channels.front().Samples().size();
    // A length of 2500 gives blocks of 1024, 1024 and 452. The first channel sets the length for
    // all.
    for (std::size_t first = 0; first < length; first += kBlockSize)
        encoder.Write(sound.Channels, first, std::min(kBlockSize, length - first));
    return encoder.Finish();
}

} // namespace Synth
