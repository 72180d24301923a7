/*
 * Stores decibel volumes by name and turns them into gain factors for groups. A group is checked
 * once after it is read, so Gain can use its mixer and parameter without a check of its own.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/serialization/codecs.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace Engine {

void AudioMixer::Fields(FieldList& fields) {
    fields.Add("exposed", m_Parameters);
}

float AudioMixer::GetFloat(const std::string& parameter) const {
    Require(parameter);
    return m_Parameters.at(parameter);
}

void AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    // Must come first, as the assignment below would add an unknown name.
    Require(parameter);
    m_Parameters[parameter] = decibels;
}

void AudioMixer::Require(const std::string& parameter) const {
    if (!m_Parameters.contains(parameter))
        throw std::invalid_argument(fmt::format("The audio mixer exposes no parameter \"{}\"", parameter));
}

void AudioMixerGroup::Fields(FieldList& fields) {
    fields.Add("mixer", m_Mixer);
    fields.Add("volumeParameter", m_VolumeParameter);
}

void AudioMixerGroup::OnAfterDeserialize() {
    if (!m_Mixer)
        throw std::invalid_argument("An audio mixer group needs a mixer");
    // Called only for its exception, so that a wrong name fails at loading.
    static_cast<void>(m_Mixer->GetFloat(m_VolumeParameter));
}

float AudioMixerGroup::Gain() const {
    const float decibels = m_Mixer->GetFloat(m_VolumeParameter);
    // Every 20 dB is a factor of ten: 0 gives 1, and -20 gives 0.1. At -80 the result is exactly
    // 0, not 0.0001.
    return decibels <= AudioMixer::kSilence ? 0 : std::pow(10.0f, decibels / 20);
}

} // namespace Engine
