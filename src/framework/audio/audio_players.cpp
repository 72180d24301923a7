/*
 * Lets scene objects start an audio action from their own enable, disable and pointer events. Both
 * players get a controller through the shared base and stay silent if there is none. The playlist
 * player keeps its action so that it can pause, resume or stop it; the sound player keeps nothing.
 */
#include "framework/audio/audio_players.h"

#include "engine/serialization/codecs.h"
#include "framework/audio/audio_controller.h"
#include "framework/audio/audio_manager.h"

using namespace Engine;

namespace Music {

void AudioPlayerBase::Fields(FieldList& fields) {
    fields.Add("m_ParentController", m_ParentController);
    fields.Add("m_Action", m_Action);
}

Ref<AudioController> AudioPlayerBase::Controller() const {
    const Ref<AudioManager> manager = AudioManager::Instance();
    if (!manager)
        return nullptr;
    return m_ParentController ? m_ParentController : manager->GetMainController();
}

void PlaylistPlayer::Fields(FieldList& fields) {
    AudioPlayerBase::Fields(fields);
    fields.Add("m_PlayOnEnable", m_PlayOnEnable);
    fields.Add("m_StopOnDisable", m_StopOnDisable);
}

void PlaylistPlayer::Play() {
    const Ref<AudioController> controller = Controller();
    if (!controller)
        return;
    // Resuming relies on a paused action still reporting IsPlaying; otherwise the controller is
    // asked for the playlist again.
    if (m_AudioAction && m_AudioAction->IsPlaying() && m_AudioAction->PauseOnly())
        m_AudioAction->Pause(false);
    else
        m_AudioAction = controller->PlayPlaylist(m_Action);
}

void PlaylistPlayer::OnEnable() {
    if (m_PlayOnEnable)
        Play();
}

void PlaylistPlayer::OnDisable() {
    if (!m_StopOnDisable || !m_AudioAction || !m_AudioAction->IsPlaying())
        return;
    // A paused action is kept for Play to resume; a stopped one is dropped, so the next Play makes
    // a new request.
    if (m_AudioAction->PauseOnly()) {
        m_AudioAction->Pause(true);
    } else {
        m_AudioAction->Stop();
        m_AudioAction = nullptr;
    }
}

void SoundPlayer::Fields(FieldList& fields) {
    AudioPlayerBase::Fields(fields);
    fields.Add("m_PlayOnEvent", m_PlayOnEvent);
}

void SoundPlayer::Play() {
    if (const Ref<AudioController> controller = Controller())
        controller->PlaySong(m_Action);
}

// No handler of this class passes CustomEvent, so with that setting the sound needs a direct call
// to Play.
void SoundPlayer::PlayIfSetTo(PlayOnAction event) {
    if (m_PlayOnEvent == event)
        Play();
}

} // namespace Music
