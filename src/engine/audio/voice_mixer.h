#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class Recording;

/// Adds up the sounds that play, and counts the DSP clock in frames of samples.
///
/// This is the only state that the device's thread shares with the game; every operation takes its lock. Gains glide
/// and a sound that is cut off fades, both over a few milliseconds, because a jump would be heard as a click.
class VoiceMixer {
public:
    static constexpr int kChannels = 2;

    /// Names one playback. Operations on one that has ended, or on kNoVoice, do nothing.
    using VoiceId = std::uint64_t;
    static constexpr VoiceId kNoVoice = 0;

    struct Playback {
        std::shared_ptr<Recording> Sound;
        std::int64_t StartTime = 0; ///< On the DSP clock; a time that has passed means at once.
        std::int64_t Position = 0;  ///< The next frame of the sound.
        float Gain = 1;
        bool Loop = false;
        bool Paused = false;
    };

    VoiceId Start(const Playback& playback);
    void Stop(VoiceId id);
    void Seek(VoiceId id, std::int64_t position);
    void SetGain(VoiceId id, float gain);
    void SetLoop(VoiceId id, bool loop);
    /// A pause also postpones a start that is still to come.
    void SetPaused(VoiceId id, bool paused);
    /// The present state of a playback; nothing once it has ended.
    std::optional<Playback> Find(VoiceId id);

    std::int64_t Clock();
    /// While suspended the mix is silent, and the clock and all voices stand still.
    void SetSuspended(bool suspended);

    /// Writes the next samples, left and right in turn. They never leave -1..1.
    void Mix(std::span<float> output);
    /// Lets time pass as Mix would, without touching a sample.
    void Skip(std::int64_t frames);

private:
    struct Voice : Playback {
        VoiceId Id = kNoVoice; ///< kNoVoice while it fades out.
        float HeardGain = 0;   ///< Glides towards Gain.

        bool HasEnded() const;
    };

    template <class Change>
    void Edit(VoiceId id, Change change);
    void FadeOutCopyOf(Voice voice);
    void Advance(std::int64_t frames, std::span<float> output);
    void AdvanceVoice(Voice& voice, std::int64_t frames, std::span<float> output);
    static void AddSamples(Voice& voice, std::span<float> output);
    void Limit(std::span<float> output);

    std::mutex m_Mutex;
    std::vector<Voice> m_Voices;
    VoiceId m_LastId = kNoVoice;
    std::int64_t m_Clock = 0;
    float m_LimiterGain = 1;
    bool m_Suspended = false;
};

} // namespace Engine
