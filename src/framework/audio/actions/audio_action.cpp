/*
 * Borrows a source, loads a chosen clip and plays the configured stretch of it, looping if asked.
 * Play may be suspended during the load, so stops and pauses that arrive meanwhile are kept in
 * flags and honoured when it resumes. Update then watches the play position, and FinishAndReturn
 * gives the source back.
 */
#include "framework/audio/actions/audio_action.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/transform.h"
#include "framework/audio/audio_controller.h"

using namespace Engine;

namespace Music {

Task<> AudioAction::Play(Ref<AudioController> controller, Ref<IAudioSourceProvider> provider) {
    m_AudioSourceProvider = provider;
    m_AudioSource = provider->Get();
    const Ref<AudioClipSettings> clipSettings = m_Stop ? nullptr : m_Settings->GetAudioClip();
    if (!clipSettings)
        co_return;

    const Ref<AudioClip> clip = co_await LoadClip(clipSettings);
    // No clip means a failed load or a stop in the meantime; the controller may also have been
    // destroyed while loading.
    if (!clip || !controller) {
        m_Stop = true;
        co_return;
    }
    m_AudioSource->GetTransform()->SetParent(controller->GetTransform(), Keep::LocalPose);
    m_AudioSource->GetTransform()->SetPosition(controller->GetTransform()->Position());
    StartClip(clip, *clipSettings);
}

void AudioAction::StartClip(const Ref<AudioClip>& clip, const AudioClipSettings& clipSettings) {
    // For a clip of 8 seconds, a StartPos of 0.25 and an EndPos of 0.75 give 2 and 6 seconds.
    m_ClipStartTime = clip->Length() * clipSettings.StartPos;
    m_ClipEndTime = clip->Length() * clipSettings.EndPos;
    m_Duration = m_ClipEndTime;
    m_EndlessLoop = m_Settings->Loop;

    m_AudioSource->SetClip(clip);
    m_AudioSource->SetLoop(m_EndlessLoop);
    m_AudioSource->SetPlayPosition(m_ClipStartTime);
    m_AudioSource->SetOutputGroup(m_Settings->MixerGroup);
    m_AudioSource->SetVolume(m_Settings->VolumeOf(clipSettings));
    m_AudioSource->Play();
    // Carries over a pause that came during the load.
    m_AudioSource->SetPaused(m_Paused);
}

void AudioAction::Stop() {
    // Passing this check also guarantees that there is a source to stop.
    if (!IsPlaying())
        return;
    m_Stop = true;
    m_Duration = -1;
    m_AudioSource->Stop();
}

void AudioAction::Update(float time) {
    if (m_Paused || m_Stop)
        return;
    m_Duration -= time;
    if (m_AudioSource->PlayPosition() <= m_ClipEndTime)
        return;
    if (m_EndlessLoop)
        m_AudioSource->SetPlayPosition(m_ClipStartTime);
    else
        m_AudioSource->Stop();
}

bool AudioAction::IsPlaying() const {
    return m_AudioSource && !m_Stop && (m_Duration >= 0 || m_EndlessLoop);
}

void AudioAction::FinishAndReturn() {
    // Set first, so that a load still running yields no clip and never reaches the source given
    // back below.
    m_Stop = true;
    ReturnSource(m_AudioSource);
}

void AudioAction::Pause(bool pause) {
    if (m_Stop)
        return;
    m_Paused = pause;
    if (m_AudioSource)
        m_AudioSource->SetPaused(pause);
}

} // namespace Music
