#pragma once

#include "engine/core/ref.h"

#include <map>
#include <string>

namespace Engine {

/// Named volumes that the game can change, in decibels.
///
///     { "type": "AudioMixer", "exposed": { "MusicVolume": 0 } }
class AudioMixer final : public Object {
public:
    /// At this volume and below nothing is heard.
    static constexpr float kSilence = -80;

    void Fields(FieldList& fields) override;

    /// Both throw for a parameter that the mixer does not expose.
    float GetFloat(const std::string& parameter) const;
    void SetFloat(const std::string& parameter, float decibels);

private:
    void Require(const std::string& parameter) const;

    std::map<std::string, float> m_Parameters;
};

/// A destination for audio sources, whose volume follows one parameter of a mixer.
///
///     { "type": "AudioMixerGroup", "mixer": "@Sounds/Mixer/Main", "volumeParameter": "MusicVolume" }
class AudioMixerGroup final : public Object {
public:
    void Fields(FieldList& fields) override;
    void OnAfterDeserialize() override;

    const Ref<AudioMixer>& Mixer() const { return m_Mixer; }
    /// The present volume, as a factor.
    float Gain() const;

private:
    Ref<AudioMixer> m_Mixer;
    std::string m_VolumeParameter;
};

} // namespace Engine
