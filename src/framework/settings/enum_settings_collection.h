/*
 * Puts an enum-keyed view on top of a settings collection by keeping two maps beside the inherited
 * child list: enumerator to child, and GUID to enumerator. Initialisation loads the children first
 * and then rebuilds both maps from the finished list. A child is tied to its enumerator by its
 * name alone.
 */
#pragma once

#include "engine/assets/asset_files.h"
#include "engine/core/enum_names.h"
#include "engine/core/type_name.h"
#include "framework/settings/settings_collection.h"

#include <map>
#include <string>
#include <vector>

namespace Quenwick::Settings {

/// A collection whose children are named after the enumerators of `TEnum`, and found by them.
template <class TEnum, class TSetting>
class EnumSettingsCollection : public SettingsCollection<TSetting>, public IEnumSettingsCollection {
public:
    using BaseSettingsCollection::GetChild;
    using BaseSettingsCollection::operator[];

    /// False for an enumerator that has no child.
    Engine::Ref<TSetting> GetChild(TEnum key) const {
        const auto found = m_EnumSettings.find(key);
        return found == m_EnumSettings.end() ? nullptr : found->second;
    }
    Engine::Ref<TSetting> operator[](TEnum key) const { return GetChild(key); }

    /// Throws for a GUID that is not a child's.
    TEnum GetEnum(const Engine::Guid& id) const { return m_GuidToEnum.at(id); }

    std::vector<std::string> GetNames() const override {
        std::vector<std::string> names;
        for (const Engine::Enumerator& enumerator : Engine::Enumerators<TEnum>())
            names.emplace_back(enumerator.Name);
        return names;
    }

protected:
    void OnInitialize() override {
        SettingsCollection<TSetting>::OnInitialize();
        m_EnumSettings.clear();
        m_GuidToEnum.clear();
        // The base class has already let a later child replace an earlier one with the same GUID,
        // so a replaced child does not get into the maps.
        for (const auto& child : this->GetSettings())
            OnAddSetting(child);
    }

    void OnAddSetting(const Engine::Ref<ISettingObject>& setting) override {
        // The name is parsed before either map is touched, so a name that is no enumerator throws
        // and leaves both unchanged. If two children share a name but not a GUID, the later one
        // takes the enumerator.
        const TEnum key = KeyOf(*setting);
        m_EnumSettings[key] = setting.As<TSetting>();
        m_GuidToEnum[setting->GetGuid()] = key;
    }

    void OnRemoveSetting(const Engine::Ref<ISettingObject>& setting) override {
        m_EnumSettings.erase(KeyOf(*setting));
        m_GuidToEnum.erase(setting->GetGuid());
    }

private:
    static TEnum KeyOf(const ISettingObject& setting) {
        if (const auto key = Engine::ParseEnum<TEnum>(setting.GetName()))
            return *key;
        throw Engine::AssetError(setting.GetName() + " is no member of " + Engine::TypeName<TEnum>());
    }

    std::map<TEnum, Engine::Ref<TSetting>> m_EnumSettings;
    std::map<Engine::Guid, TEnum> m_GuidToEnum;
};

} // namespace Quenwick::Settings
