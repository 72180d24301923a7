/*
 * Carries the music and effects switches from the player's data to the mixer and back. OnStart
 * pushes the stored values to the mixer, so it needs the references that Initialize fetches. Later
 * calls change the mixer first and then, on request, the stored data.
 */
#include "game/shell/services/audio_service.h"

#include "engine/audio/audio_mixer.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/audio_system_settings.h"
#include "game/data/modules/common_user_data.h"
#include "game/data/settings/settings_manager.h"
#include "game/data/user/user.h"

#include <string>

using namespace Engine;
using Quenwick::Settings::SettingsManager;

namespace Orvalis::Game::Services {

namespace {

constexpr float kMutedDecibels = -80;

void SetMuted(const AudioMixerGroup& group, const std::string& volumeParameter, bool mute) {
    // Unmuting sets 0 dB, the unchanged level, and not whatever level was set before. At -80 dB
    // the amplitude is a ten-thousandth of that.
    group.Mixer()->SetFloat(volumeParameter, mute ? kMutedDecibels : 0);
}

} // namespace

void AudioService::Initialize(Ref<Framework::Core::IContext> context) {
    m_User = context->Locator()->Get<Quenwick::User::User>();
    m_AudioManager = context->Locator()->Get<Music::AudioManager>();
    m_AudioSystemSettings = SettingsManager::AudioSettings();
}

void AudioService::OnStart() {
    // The value has just been read from the player's data, so there is nothing to save.
    MuteMusic(MusicMuted(), /*saveUser=*/false);
    MuteSFX(SFXMuted(), /*saveUser=*/false);
}

bool AudioService::MusicMuted() const {
    // The flag named AudioMuteAll stands for the music alone; the effects have SoundsMuteAll.
    return m_User->Data()->CommonData->AudioMuteAll();
}

bool AudioService::SFXMuted() const {
    return m_User->Data()->CommonData->SoundsMuteAll();
}

void AudioService::MuteMusic(bool mute, bool saveUser) {
    SetMuted(*m_AudioSystemSettings->MusicMixerGroup, m_AudioSystemSettings->MusicVolumeParameter, mute);
    // After an unsaved change MusicMuted still returns the stored value, which may differ from
    // what the mixer does.
    if (!saveUser)
        return;
    m_User->Data()->CommonData->SetAudioMuteAll(mute);
    m_User->SaveOrLog();
}

void AudioService::MuteSFX(bool mute, bool saveUser) {
    SetMuted(*m_AudioSystemSettings->SFXMixerGroup, m_AudioSystemSettings->SFXVolumeParameter, mute);
    if (!saveUser)
        return;
    m_User->Data()->CommonData->SetSoundMuteAll(mute);
    m_User->SaveOrLog();
}

} // namespace Orvalis::Game::Services
