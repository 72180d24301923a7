#pragma once

#include "engine/scene/component.h"

#include <cstdint>

namespace Engine {

class AudioClip;
class AudioMixerGroup;

/// Plays one clip at a time, the same wherever its object stands. It stops when it is disabled or destroyed.
class AudioSource final : public Component {
public:
    void Fields(FieldList& fields) override;

    const Ref<AudioClip>& Clip() const { return m_Clip; }
    /// Stops what plays.
    void SetClip(const Ref<AudioClip>& clip);
    /// With no group, only the source's own volume counts.
    void SetOutputGroup(const Ref<AudioMixerGroup>& group) { m_OutputGroup = group; }
    /// A factor from 0 to 1.
    float Volume() const { return m_Volume; }
    void SetVolume(float volume) { m_Volume = volume; }
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop);

    /// Seconds into the clip. While nothing plays, this is where the next play starts: 0 unless it was set.
    float PlayPosition() const;
    void SetPlayPosition(float seconds);

    /// Both replace what plays, and do nothing without a clip or while the source is not active.
    void Play() { PlayScheduled(0); }
    /// Starts on the very sample of that Audio::DspTime, or at once if it has passed.
    void PlayScheduled(double dspTime);
    void Stop();
    /// A scheduled start that is still to come is put off by the length of the pause.
    void SetPaused(bool paused);
    /// True also while it waits for its scheduled start, but not while it is paused.
    bool IsPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    void LateUpdate() override;

    float Gain() const;

    Ref<AudioClip> m_Clip;
    Ref<AudioMixerGroup> m_OutputGroup;
    float m_Volume = 1;
    bool m_Loop = false;
    float m_StartPosition = 0;
    std::uint64_t m_Voice = 0;
};

} // namespace Engine
