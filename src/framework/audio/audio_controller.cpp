/*
 * Starts sounds at a controller by passing it to the audio manager, and lets components bid for
 * the main controller's position.
 */
#include "framework/audio/audio_controller.h"

#include "engine/scene/transform.h"
#include "engine/serialization/codecs.h"
#include "framework/audio/audio_manager.h"

using namespace Engine;

namespace Music {

std::shared_ptr<IAudioAction> AudioController::PlaySong(AudioActionSettingsId actionId) {
    return AudioManager::Instance()->PlayAction(this, actionId, nullptr);
}

std::shared_ptr<IAudioAction> AudioController::PlayPlaylist(AudioActionSettingsId actionId) {
    // Pausing comes before the new request because the manager reuses a PauseOnly playlist only if
    // it finds it paused.
    if (m_Playlist && m_Playlist->IsPlaying()) {
        if (m_Playlist->PauseOnly())
            m_Playlist->Pause(true);
        else
            m_Playlist->Stop();
    }
    m_Playlist = AudioManager::Instance()->PlayPlaylist(this, actionId, nullptr, nullptr);
    return m_Playlist;
}

void MainAudioControllerParent::Fields(FieldList& fields) {
    fields.Add("m_Priority", m_Priority);
}

// The default priority 0 never wins, since a bid must be above the manager's, which restarts at 0.
void MainAudioControllerParent::Update() {
    AudioManager::Instance()->SetMainAudioControllerPosition(m_Priority, GetTransform()->Position());
}

} // namespace Music
