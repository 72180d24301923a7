#pragma once

#include "engine/assets/asset_reference.h"
#include "framework/audio/audio_action_settings.h"
#include "framework/settings/setting_object.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Music {

/// Every sound of the game as a numbered action, and the mixer that they play through.
class AudioSystemSettings final : public Quenwick::Settings::SettingObject,
                                  public Quenwick::Settings::ILocatorSettings {
public:
    void Fields(Engine::FieldList& fields) override;
    /// Throws if two actions, or two groups, share an ID.
    void Initialize(const std::string& parentName, const Quenwick::Settings::SettingContext& settingContext) override;

    /// Both are false, with an error line, for an ID that has no row.
    Engine::Ref<AudioActionSettings> GetAction(int id) const;
    Engine::Ref<AudioGroupSettings> GetGroup(int id) const;

    const std::vector<std::shared_ptr<AudioGroupSettings>>& GetAllGroups() const { return m_Groups; }
    const std::vector<std::shared_ptr<AudioActionSettings>>& GetAllActions() const { return m_Actions; }

    /// A template whose root has an AudioSource.
    Engine::AssetReference AudioSourceTemplate;
    /// The names of the volumes that the groups' mixer exposes.
    std::string MusicVolumeParameter;
    std::string SFXVolumeParameter;
    Engine::Ref<Engine::AudioMixerGroup> SFXMixerGroup;
    Engine::Ref<Engine::AudioMixerGroup> MusicMixerGroup;

private:
    std::vector<std::shared_ptr<AudioGroupSettings>> m_Groups;
    std::vector<std::shared_ptr<AudioActionSettings>> m_Actions;
    std::unordered_map<int, Engine::Ref<AudioGroupSettings>> m_GroupsLookUpTable;
    std::unordered_map<int, Engine::Ref<AudioActionSettings>> m_ActionsLookUpTable;
};

} // namespace Music
