/*
 * Chains songs on two alternating sources by scheduling each on the DSP clock at the end of the
 * one before. Play sets up the first song, and Update prepares the next on the other deck when the
 * end comes near. The scheduled end time links all of this: pausing shifts it, and Init clears it
 * so that the next Play begins a new chain.
 */
#include "framework/audio/actions/playlist_audio_action.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/transform.h"
#include "framework/audio/audio_controller.h"

using namespace Engine;

namespace Music {
namespace {

// Puts the first start slightly ahead of the clock; later songs start at the previous end instead.
constexpr double kFirstSongDelay = 0.1f;
constexpr double kPreparationLead = 10;

} // namespace

void PlaylistAudioAction::Deck::ReleaseSong() {
    if (Song)
        Song->AudioClipSource.UnloadAsset();
    Song = nullptr;
}

void PlaylistAudioAction::Init() {
    AudioActionBase::Init();
    m_CurrentClipEndTime = kNothingScheduled;
}

Task<> PlaylistAudioAction::Play(Ref<AudioController> controller, Ref<IAudioSourceProvider> provider) {
    m_AudioSourceProvider = provider;
    for (Deck& deck : m_Decks) {
        // A resumed playlist still has its sources and must not borrow more.
        if (!deck.Source)
            deck.Source = provider->Get();
    }
    if (m_Stop)
        co_return;

    for (const Deck& deck : m_Decks) {
        deck.Source->GetTransform()->SetParent(controller->GetTransform(), Keep::LocalPose);
        deck.Source->SetOutputGroup(m_Settings->MixerGroup);
        deck.Source->SetLoop(false);
    }
    Pause(false);
    if (m_CurrentClipEndTime == kNothingScheduled) {
        m_FirstAudioSource = true;
        co_await SetupAudioSource();
    }
}

void PlaylistAudioAction::Stop() {
    if (!IsPlaying())
        return;
    m_Stop = true;
    for (const Deck& deck : m_Decks) {
        if (deck.Source)
            deck.Source->Stop();
    }
}

void PlaylistAudioAction::Update(float /*time*/) {
    // The preparing flag keeps a load that lasts several frames from being started again.
    if (m_Paused || m_Stop || m_PreparingNewSong)
        return;
    if (Audio::DspTime() > m_CurrentClipEndTime - kPreparationLead)
        NextSong().Forget();
}

bool PlaylistAudioAction::IsPlaying() const {
    return (m_Decks[0].Source || m_Decks[1].Source) && !m_Stop;
}

void PlaylistAudioAction::FinishAndReturn() {
    m_Stop = true;
    for (Deck& deck : m_Decks) {
        deck.ReleaseSong();
        ReturnSource(deck.Source);
    }
}

void PlaylistAudioAction::Pause(bool pause) {
    if (m_Stop || pause == m_Paused)
        return;
    m_Paused = pause;
    // Paused at 100 and resumed at 130, an end at 180 moves to 210. The marker for nothing
    // scheduled must not be shifted, as it is recognised by its exact value.
    if (pause)
        m_PauseTime = Audio::DspTime();
    else if (m_CurrentClipEndTime != kNothingScheduled)
        m_CurrentClipEndTime += Audio::DspTime() - m_PauseTime;
    if (CurrentDeck().Source)
        CurrentDeck().Source->SetPaused(pause);
}

Task<> PlaylistAudioAction::NextSong() {
    // Switches to the deck whose song is over, while the other plays its last seconds.
    m_FirstAudioSource = !m_FirstAudioSource;
    return SetupAudioSource();
}

Task<> PlaylistAudioAction::SetupAudioSource() {
    m_PreparingNewSong = true;
    Deck& deck = CurrentDeck();
    // The clip leaves the source before its asset is unloaded.
    deck.Source->SetClip(nullptr);
    deck.ReleaseSong();

    const Ref<AudioClipSettings> song = GetClipId();
    if (!song)
        co_return;
    const Ref<AudioClip> clip = co_await LoadClip(song);
    if (!clip)
        co_return;
    // Recorded only after a successful load, because LoadClip has already released a failed one.
    deck.Song = song;
    // The source goes with its controller, which may have been destroyed during the load.
    if (deck.Source)
        Schedule(clip);
}

void PlaylistAudioAction::Schedule(const Ref<AudioClip>& clip) {
    // Still the deck that SetupAudioSource began with, since Update switches no deck while one is
    // being prepared.
    const auto& [source, song] = CurrentDeck();
    const double duration = static_cast<double>(clip->SampleCount()) / clip->Frequency();
    if (m_CurrentClipEndTime == kNothingScheduled)
        m_CurrentClipEndTime = Audio::DspTime() + kFirstSongDelay;

    source->SetClip(clip);
    source->SetPlayPosition(static_cast<float>(song->StartPos * duration));
    source->SetVolume(m_Settings->VolumeOf(*song));
    // Uses the old end as the start, then moves it on. A first song of 200 seconds, played whole
    // and scheduled at 50, starts at 50.1 and ends at 250.1; the next is prepared after 240.1.
    source->PlayScheduled(m_CurrentClipEndTime);
    m_CurrentClipEndTime += duration * song->EndPos;
    m_PreparingNewSong = false;

    // A pause that came during the load holds this song from now on.
    source->SetPaused(m_Paused);
    // Paused at 50, scheduled at 53 and resumed at 60, the end moves by 7 seconds, not 10.
    m_PauseTime = Audio::DspTime();
}

} // namespace Music
