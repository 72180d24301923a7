/*
 * Resolves a stored action ID against the audio settings and can start its sound on the main
 * controller.
 */
#include "framework/audio/audio_action_settings_id.h"

#include "engine/serialization/codecs.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/audio_system_settings.h"
#include "framework/settings/base_settings_manager.h"

using namespace Engine;

namespace Music {

void AudioActionSettingsId::Fields(FieldList& fields) {
    fields.Add("m_ActionId", m_ActionId);
}

Ref<AudioSystemSettings> AudioActionSettingsId::GetCollection() {
    return Quenwick::Settings::BaseSettingsManager::Get<AudioSystemSettings>();
}

Ref<AudioActionSettings> AudioActionSettingsId::GetSettings() const {
    return GetCollection()->GetAction(m_ActionId);
}

// A negative ID gives null before the manager is looked up. Any other takes the overload without a
// controller, and the null provider selects the manager's own pool.
std::shared_ptr<IAudioAction> AudioActionSettingsId::PlayOnMainController() const {
    return m_ActionId < 0 ? nullptr : AudioManager::Instance()->PlayAction(*this, nullptr);
}

} // namespace Music
