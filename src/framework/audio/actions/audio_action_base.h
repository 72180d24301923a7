#pragma once

#include "framework/audio/actions/i_audio_action.h"
#include "framework/audio/audio_action_settings.h"

#include <utility>

namespace Engine {
class AudioClip;
}

namespace Music {

/// What the one-clip action and the playlist have in common.
class AudioActionBase : public Engine::Object, public IAudioAction {
public:
    explicit AudioActionBase(Engine::Ref<AudioActionSettings> settings) : m_Settings(std::move(settings)) {}

    int ActionSettingsId() const override { return m_Settings->ID(); }
    bool PauseOnly() const override { return m_Settings->PauseOnly; }
    bool Paused() const override { return m_Paused; }
    void Init() override;

protected:
    /// False, with the reference released again, if the clip failed to load or the action was stopped meanwhile.
    Engine::Task<Engine::Ref<Engine::AudioClip>> LoadClip(Engine::Ref<AudioClipSettings> clipSettings);
    /// Silences the source, if it still exists, gives it back to the provider and forgets it.
    void ReturnSource(Engine::Ref<Engine::AudioSource>& source) const;

    Engine::Ref<AudioActionSettings> m_Settings;
    Engine::Ref<IAudioSourceProvider> m_AudioSourceProvider;
    bool m_Stop = false;
    bool m_Paused = false;
};

} // namespace Music
