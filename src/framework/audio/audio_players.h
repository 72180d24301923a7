#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "framework/audio/audio_action_settings_id.h"

#include <memory>

namespace Music {

/// A component that plays one action by itself.
class AudioPlayerBase : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

protected:
    /// Its own controller, or else the main one; false while there is no audio manager that has started.
    Engine::Ref<AudioController> Controller() const;

    AudioActionSettingsId m_Action;

private:
    Engine::Ref<AudioController> m_ParentController;
};

/// The music of a scene or a screen.
class PlaylistPlayer final : public AudioPlayerBase {
public:
    void Fields(Engine::FieldList& fields) override;

    /// Resumes its PauseOnly playlist; any other starts afresh, in place of the controller's present one.
    void Play();

private:
    void OnEnable() override;
    void OnDisable() override;

    bool m_PlayOnEnable = true;
    bool m_StopOnDisable = true;
    std::shared_ptr<IAudioAction> m_AudioAction;
};

enum class PlayOnAction { CustomEvent, ClickDown, ClickUp, OnEnable };

/// A sound for when its object appears, is pressed or is clicked.
class SoundPlayer final : public AudioPlayerBase, public Engine::IPointerHandler {
public:
    void Fields(Engine::FieldList& fields) override;

    void Play();

    void OnPointerDown(const Engine::PointerEvent&) override { PlayIfSetTo(PlayOnAction::ClickDown); }
    void OnPointerClick(const Engine::PointerEvent&) override { PlayIfSetTo(PlayOnAction::ClickUp); }

private:
    void OnEnable() override { PlayIfSetTo(PlayOnAction::OnEnable); }
    void PlayIfSetTo(PlayOnAction event);

    PlayOnAction m_PlayOnEvent = PlayOnAction::OnEnable;
};

} // namespace Music
