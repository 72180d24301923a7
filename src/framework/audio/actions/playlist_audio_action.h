#pragma once

#include "framework/audio/actions/audio_action_base.h"

#include <array>

namespace Music {

/// Plays an endless chain of songs without a gap: ten seconds before one ends, the next is loaded and scheduled on the
/// other of two sources. Songs must be longer than that.
class PlaylistAudioAction final : public AudioActionBase {
public:
    using AudioActionBase::AudioActionBase;

    void Init() override;
    /// A paused playlist continues where it was.
    Engine::Task<> Play(Engine::Ref<AudioController> controller, Engine::Ref<IAudioSourceProvider> provider) override;
    void Stop() override;
    void Update(float time) override;
    bool IsPlaying() const override;
    void FinishAndReturn() override;
    /// Holds the song that was prepared last. One that is already in its last ten seconds plays to its end.
    void Pause(bool pause) override;

    /// Chooses the next song.
    Engine::Ref<AudioClipSettings> GetClipId() const { return m_Settings->GetAudioClip(); }

private:
    static constexpr double kNothingScheduled = -1;

    /// A source, with the song whose asset it keeps loaded.
    struct Deck {
        Engine::Ref<Engine::AudioSource> Source;
        Engine::Ref<AudioClipSettings> Song;

        void ReleaseSong();
    };

    /// The deck of the song that was prepared last.
    Deck& CurrentDeck() { return m_Decks[m_FirstAudioSource ? 0 : 1]; }
    Engine::Task<> NextSong();
    /// Loads a song onto the current deck and schedules it. If that fails, no further song is prepared.
    Engine::Task<> SetupAudioSource();
    void Schedule(const Engine::Ref<Engine::AudioClip>& clip);

    std::array<Deck, 2> m_Decks;
    bool m_FirstAudioSource = true;
    bool m_PreparingNewSong = false;
    /// On the DSP clock: when the song that was prepared last ends, and since when it is paused.
    double m_CurrentClipEndTime = kNothingScheduled;
    double m_PauseTime = 0;
};

} // namespace Music
