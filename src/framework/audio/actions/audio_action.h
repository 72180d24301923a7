#pragma once

#include "framework/audio/actions/audio_action_base.h"

namespace Music {

/// Plays one clip on one source. The clip stays loaded afterwards, so that its next play starts at once.
class AudioAction final : public AudioActionBase {
public:
    using AudioActionBase::AudioActionBase;

    Engine::Task<> Play(Engine::Ref<AudioController> controller, Engine::Ref<IAudioSourceProvider> provider) override;
    void Stop() override;
    void Update(float time) override;
    bool IsPlaying() const override;
    void FinishAndReturn() override;
    void Pause(bool pause) override;

private:
    void StartClip(const Engine::Ref<Engine::AudioClip>& clip, const AudioClipSettings& clipSettings);

    Engine::Ref<Engine::AudioSource> m_AudioSource;
    /// The frame time left until it counts as ended, unless it loops.
    float m_Duration = 0;
    bool m_EndlessLoop = false;
    /// The part that is played, in seconds of the clip.
    float m_ClipStartTime = 0;
    float m_ClipEndTime = 0;
};

} // namespace Music
