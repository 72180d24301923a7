#pragma once

#include "engine/scene/component.h"
#include "framework/audio/audio_action_settings_id.h"

#include <memory>

namespace Music {

/// A place where sounds play. Their sources are attached to it, so they end with it.
class AudioController final : public Engine::Component {
public:
    std::shared_ptr<IAudioAction> PlaySong(AudioActionSettingsId actionId);
    /// Replaces the playlist that it plays; that one is stopped, or paused if it is PauseOnly.
    std::shared_ptr<IAudioAction> PlayPlaylist(AudioActionSettingsId actionId);

private:
    std::shared_ptr<IAudioAction> m_Playlist;
};

/// Asks every frame for the main audio controller to be where it is.
class MainAudioControllerParent final : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

private:
    void Update() override;

    int m_Priority = 0;
};

} // namespace Music
