/*
 * Sums the voices into interleaved stereo and limits the result. The game's calls change the voice
 * list under one mutex; Mix and Skip move that list on under it, and the clock last, so that
 * starts count from the beginning of a block. Cutting a voice off leaves a copy without an id,
 * which glides to silence and is dropped.
 */
#include "engine/audio/voice_mixer.h"

#include "engine/audio/audio.h"
#include "engine/audio/recording.h"
#include "engine/math/math.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Brings 16-bit samples into -1..1: -32768 becomes exactly -1.
constexpr float kFullScale = 32768;
/// The most that a gain changes from one frame to the next: all the way in 10 ms.
constexpr float kGlideStep = 100.0f / Audio::kSampleRate;
constexpr float kLimiterCeiling = 0.95f;
/// The limiter recovers with a time constant of 100 ms.
constexpr float kLimiterRelease = 10.0f / Audio::kSampleRate;

} // namespace

// A looping voice wraps before it can rest at the end. One that still has its id stays even at
// gain 0.
bool VoiceMixer::Voice::HasEnded() const {
    return Position == Sound->FrameCount() || (Id == kNoVoice && HeardGain == 0);
}

template <class Change>
void VoiceMixer::Edit(VoiceId id, Change change) {
    // Fading copies all carry kNoVoice, so a search for it would find one of them.
    if (id == kNoVoice)
        return;
    // The lock is held while `change` runs, so `change` must not call a public operation: the
    // mutex is not recursive.
    const std::scoped_lock lock(m_Mutex);
    if (const auto voice = std::ranges::find(m_Voices, id, &Voice::Id); voice != m_Voices.end())
        change(*voice);
}

VoiceMixer::VoiceId VoiceMixer::Start(const Playback& playback) {
    const std::scoped_lock lock(m_Mutex);
    playback.Sound->Open();
    Voice& voice = m_Voices.emplace_back(Voice{playback, ++m_LastId, playback.Gain});
    // A voice that starts now has StartTime equal to the clock, which FadeOutCopyOf reads as not
    // yet heard.
    voice.StartTime = std::max(voice.StartTime, m_Clock);
    voice.Position = std::clamp<std::int64_t>(voice.Position, 0, voice.Sound->FrameCount() - 1);
    return voice.Id;
}

void VoiceMixer::Stop(VoiceId id) {
    Edit(id, [&](const Voice& voice) {
        FadeOutCopyOf(voice);
        // Adding the copy may have moved the vector's elements, so `voice` must not be used from
        // here on.
        std::erase_if(m_Voices, [id](const Voice& each) { return each.Id == id; });
    });
}

void VoiceMixer::Seek(VoiceId id, std::int64_t position) {
    Edit(id, [&](Voice& voice) {
        const Voice before = voice;
        voice.Position = std::clamp<std::int64_t>(position, 0, voice.Sound->FrameCount() - 1);
        // The new place fades in while the copy fades out at the old one.
        voice.HeardGain = 0;
        FadeOutCopyOf(before);
    });
}

void VoiceMixer::SetGain(VoiceId id, float gain) {
    Edit(id, [&](Voice& voice) { voice.Gain = gain; });
}

void VoiceMixer::SetLoop(VoiceId id, bool loop) {
    Edit(id, [&](Voice& voice) { voice.Loop = loop; });
}

void VoiceMixer::SetPaused(VoiceId id, bool paused) {
    Edit(id, [&](Voice& voice) {
        // Taken before Paused is set, because FadeOutCopyOf passes over paused voices; a second
        // pause therefore adds no second copy.
        const Voice before = voice;
        voice.Paused = paused;
        if (paused) {
            voice.HeardGain = 0;
            FadeOutCopyOf(before);
        }
    });
}

std::optional<VoiceMixer::Playback> VoiceMixer::Find(VoiceId id) {
    std::optional<Playback> found;
    Edit(id, [&](const Voice& voice) { found = voice; });
    return found;
}

std::int64_t VoiceMixer::Clock() {
    const std::scoped_lock lock(m_Mutex);
    return m_Clock;
}

void VoiceMixer::SetSuspended(bool suspended) {
    const std::scoped_lock lock(m_Mutex);
    m_Suspended = suspended;
}

void VoiceMixer::Mix(std::span<float> output) {
    std::ranges::fill(output, 0);
    const std::scoped_lock lock(m_Mutex);
    Advance(std::ssize(output) / kChannels, output);
    Limit(output);
}

void VoiceMixer::Skip(std::int64_t frames) {
    const std::scoped_lock lock(m_Mutex);
    Advance(frames, {});
}

void VoiceMixer::FadeOutCopyOf(Voice voice) {
    if (voice.Paused || voice.StartTime >= m_Clock)
        return;
    voice.Id = kNoVoice;
    voice.Gain = 0;
    m_Voices.push_back(std::move(voice));
}

void VoiceMixer::Advance(std::int64_t frames, std::span<float> output) {
    if (m_Suspended)
        return;
    for (Voice& voice : m_Voices) {
        if (voice.Paused)
            voice.StartTime += frames;
        else
            AdvanceVoice(voice, frames, output);
    }
    std::erase_if(m_Voices, [](const Voice& voice) { return voice.HasEnded(); });
    m_Clock += frames;
}

void VoiceMixer::AdvanceVoice(Voice& voice, std::int64_t frames, std::span<float> output) {
    // With the clock at 1000 and a start at 1100, a block of 480 frames leaves the first 100
    // untouched.
    std::int64_t done = std::max<std::int64_t>(voice.StartTime - m_Clock, 0);
    // Each turn runs to the end of the block or of the sound. A loop of 300 frames at position 200
    // fills 480 in turns of 100, 300 and 80.
    while (done < frames && !voice.HasEnded()) {
        const std::int64_t count = std::min(frames - done, voice.Sound->FrameCount() - voice.Position);
        if (output.empty())
            voice.HeardGain = MoveTowards(voice.HeardGain, voice.Gain, kGlideStep * static_cast<float>(count));
        else
            AddSamples(voice, output.subspan(done * kChannels, count * kChannels));
        done += count;
        voice.Position += count;
        if (voice.Loop)
            voice.Position %= voice.Sound->FrameCount();
    }
}

void VoiceMixer::AddSamples(Voice& voice, std::span<float> output) {
    const std::int64_t count = std::ssize(output) / kChannels;
    const int channels = voice.Sound->Channels();
    const std::span<const std::int16_t> samples = voice.Sound->Frames(voice.Position, count);
    for (std::int64_t frame = 0; frame < count; ++frame) {
        voice.HeardGain = MoveTowards(voice.HeardGain, voice.Gain, kGlideStep);
        const float gain = voice.HeardGain / kFullScale;
        output[frame * kChannels] += gain * samples[frame * channels];
        output[frame * kChannels + 1] += gain * samples[frame * channels + channels - 1];
    }
}

void VoiceMixer::Limit(std::span<float> output) {
    for (std::size_t i = 0; i < output.size(); i += kChannels) {
        m_LimiterGain += (1 - m_LimiterGain) * kLimiterRelease;
        const float peak = std::max(std::abs(output[i]), std::abs(output[i + 1]));
        // The gain drops at once, and by the same factor on both sides: a peak of 1.9 brings it to
        // 0.5, so 0.95 comes out.
        if (peak * m_LimiterGain > kLimiterCeiling)
            m_LimiterGain = kLimiterCeiling / peak;
        output[i] *= m_LimiterGain;
        output[i + 1] *= m_LimiterGain;
    }
}

} // namespace Engine
