#pragma once

#include "game/gui/options/velmor_toggle_widget.h"
#include "game/shell/services/audio_service.h"

namespace Orvalis::Game::Gui {

/// A switch that is on while one kind of sound is not muted. It reads the audio service once, when it is initialised.
class AudioToggleWidget : public VelmorToggleWidget {
public:
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void SetState(bool state, bool animate) override;

protected:
    virtual bool IsMuted() const = 0;
    virtual void Mute(bool mute, bool saveUser) = 0;

    Engine::Ref<Services::AudioService> m_AudioService;
};

class ToggleMusicWidget final : public AudioToggleWidget {
protected:
    bool IsMuted() const override { return m_AudioService->MusicMuted(); }
    void Mute(bool mute, bool saveUser) override { m_AudioService->MuteMusic(mute, saveUser); }
};

class ToggleSFXWidget final : public AudioToggleWidget {
protected:
    bool IsMuted() const override { return m_AudioService->SFXMuted(); }
    void Mute(bool mute, bool saveUser) override { m_AudioService->MuteSFX(mute, saveUser); }
};

} // namespace Orvalis::Game::Gui
