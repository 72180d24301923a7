#pragma once

#include "engine/serialization/field_list.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quenwick::Settings {

/// One child of a collection. Written as {"N": name, "G": [groups]}, or as the name alone.
struct SettingKey {
    /// The child's file name in the collection's folder.
    std::string N;
    /// The settings groups that have a variant of the child.
    std::vector<std::uint32_t> G;

    const std::string& Name() const { return N; }
    /// "<name>-<group>" if the group has a variant, else the name. Group 0 never has one.
    std::string LoaderName(std::uint32_t groupId) const;
};

/// The settings groups that the root knows.
class SettingsGroups {
public:
    const std::vector<std::uint32_t>& Groups() const { return m_SettingGroups; }
    /// Appends group 0 if it is missing.
    void CheckDefaultGroup();

    void Fields(Engine::FieldList& fields);

private:
    std::vector<std::uint32_t> m_SettingGroups;
};

} // namespace Quenwick::Settings

template <>
struct Engine::Codec<Quenwick::Settings::SettingKey> {
    static void Read(Quenwick::Settings::SettingKey& key, const Json& json, const ReadContext& context);
};
