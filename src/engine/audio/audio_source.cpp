/*
 * Controls one voice of the shared VoiceMixer through the id in m_Voice. Playing hands the clip's
 * recording, start time, position and gain to a new voice, and later calls reach it by that id.
 * Once the mixer no longer finds the voice, the source counts as not playing and falls back on its
 * stored start position.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/voice_mixer.h"
#include "engine/core/globals.h"
#include "engine/serialization/codecs.h"

#include <cmath>
#include <utility>

namespace Engine {
namespace {

VoiceMixer& Voices() {
    return Global<VoiceMixer>();
}

// Rounds to the nearest sample frame: 0.5 seconds are 22,050.
std::int64_t ToFrames(double seconds) {
    return std::llround(seconds * Audio::kSampleRate);
}

} // namespace

void AudioSource::Fields(FieldList& fields) {
    fields.Add("clip", m_Clip);
    fields.Add("outputGroup", m_OutputGroup);
    fields.Add("volume", m_Volume);
    fields.Add("loop", m_Loop);
}

void AudioSource::SetClip(const Ref<AudioClip>& clip) {
    Stop();
    m_Clip = clip;
}

void AudioSource::SetLoop(bool loop) {
    // Kept here for the next play as well as passed to the present voice.
    m_Loop = loop;
    Voices().SetLoop(m_Voice, loop);
}

float AudioSource::PlayPosition() const {
    const auto playback = Voices().Find(m_Voice);
    return playback ? static_cast<float>(playback->Position) / Audio::kSampleRate : m_StartPosition;
}

void AudioSource::SetPlayPosition(float seconds) {
    if (Voices().Find(m_Voice))
        Voices().Seek(m_Voice, ToFrames(seconds));
    else
        m_StartPosition = seconds;
}

void AudioSource::PlayScheduled(double dspTime) {
    if (!m_Clip || !IsActiveAndEnabled())
        return;
    Voices().Stop(m_Voice);
    // The start position is used up by this play, so the next one begins at 0 unless it is set
    // again.
    m_Voice = Voices().Start({.Sound = m_Clip->m_Recording,
                              .StartTime = ToFrames(dspTime),
                              .Position = ToFrames(std::exchange(m_StartPosition, 0)),
                              .Gain = Gain(),
                              .Loop = m_Loop});
}

void AudioSource::Stop() {
    Voices().Stop(std::exchange(m_Voice, VoiceMixer::kNoVoice));
    m_StartPosition = 0;
}

void AudioSource::SetPaused(bool paused) {
    Voices().SetPaused(m_Voice, paused);
}

bool AudioSource::IsPlaying() const {
    const auto playback = Voices().Find(m_Voice);
    return playback && !playback->Paused;
}

// Sends the gain every time, so that a change of the volume or of the group's mixer reaches a
// voice that already plays.
void AudioSource::LateUpdate() {
    Voices().SetGain(m_Voice, Gain());
}

float AudioSource::Gain() const {
    // A volume of 0.5 in a group at -20 dB gives 0.05.
    return Clamp01(m_Volume) * (m_OutputGroup ? m_OutputGroup->Gain() : 1);
}

} // namespace Engine
