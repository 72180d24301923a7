/*
 * Holds the audio settings rows and decides which clip an action plays, whether a request goes
 * through and how loud it is. The last clip index and the safe zone are kept in the row itself, so
 * everything that plays the same row shares them.
 */
#include "framework/audio/audio_action_settings.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/serialization/codecs.h"

using namespace Engine;

namespace Music {
namespace {

/// A stream of its own: playlists draw by the sound device's clock, which must not change the course of a run.
struct AudioRandom : RandomStream {};

} // namespace

void AudioGroupSettingsId::Fields(FieldList& fields) {
    fields.Add("m_GroupId", m_GroupId);
}

void AudioGroupSettings::Fields(FieldList& fields) {
    fields.Add("m_ID", m_ID);
    fields.Add("ParentGroupId", ParentGroupId);
    fields.Add("Name", m_Label);
}

void AudioClipSettings::Fields(FieldList& fields) {
    fields.Add("AudioClipSource", AudioClipSource);
    fields.Add("Volume", Volume);
    fields.Add("StartPos", StartPos);
    fields.Add("EndPos", EndPos);
}

void AudioActionSettings::Fields(FieldList& fields) {
    fields.Add("m_ID", m_ID);
    fields.Add("GroupId", GroupId);
    fields.Add("Name", m_Label);
    fields.Add("Enabled", Enabled);
    fields.Add("IsPlaylist", IsPlaylist);
    fields.Add("PauseOnly", PauseOnly);
    fields.Add("MasterVolume", MasterVolume);
    fields.Add("Loop", Loop);
    fields.Add("MixerGroup", MixerGroup);
    fields.Add("HasPlayProbability", HasPlayProbability);
    fields.Add("PlayProbability", PlayProbability);
    fields.Add("HasTimeSafezone", HasTimeSafezone);
    fields.Add("TimeSafeZoneSeconds", TimeSafeZoneSeconds);
    fields.Add("RandomMode", RandomMode);
    fields.Add("Clips", Clips);
}

Ref<AudioClipSettings> AudioActionSettings::GetAudioClip() {
    // Handled apart because ChooseClipIndex needs at least two clips: excluding the last of one
    // would leave nothing to draw from.
    if (Clips.size() == 1)
        return Clips.front();
    if (Clips.empty()) {
        LogError("AudioAction doesn't have any clips!");
        return nullptr;
    }
    m_LastClipPlayedIndex = ChooseClipIndex();
    return Clips[m_LastClipPlayedIndex];
}

int AudioActionSettings::ChooseClipIndex() const {
    const int count = static_cast<int>(Clips.size());
    // The first choice is random in every mode, so Sequential starts at a random clip and goes
    // round from there.
    if (RandomMode == AudioClipSelectionMode::PureRandom || m_LastClipPlayedIndex == kNoClip)
        return Global<AudioRandom>().Range(0, count);
    if (RandomMode == AudioClipSelectionMode::Sequential)
        return (m_LastClipPlayedIndex + 1) % count;

    // Draws among the others and skips over the last one: with four clips and 1 played last, draws
    // of 0, 1 and 2 become 0, 2 and 3.
    const int amongOthers = Global<AudioRandom>().Range(0, count - 1);
    return amongOthers >= m_LastClipPlayedIndex ? amongOthers + 1 : amongOthers;
}

bool AudioActionSettings::CanBePlayed() {
    // Chance comes first, so a request refused here opens no safe zone. At 0.3, a draw above 0.3
    // refuses.
    if (HasPlayProbability && PlayProbability < 1 && Global<AudioRandom>().Value() > PlayProbability)
        return false;
    if (!HasTimeSafezone)
        return true;
    // Accepted at 20 with a zone of 0.5 seconds, further requests are refused until 20.5. Refused
    // ones do not extend it.
    if (m_SafeZoneTime > Time::Now())
        return false;
    m_SafeZoneTime = Time::Now() + TimeSafeZoneSeconds;
    return true;
}

float AudioActionSettings::VolumeOf(const AudioClipSettings& clip) const {
    // Both factors are clamped, so the result stays within 0 and 1: volumes of 1.5 and 0.4 give
    // 0.4.
    return Clamp01(clip.Volume) * Clamp01(MasterVolume);
}

} // namespace Music
