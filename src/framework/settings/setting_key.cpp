/*
 * Works out the file name under which a child is loaded for a settings group, and reads child keys
 * from JSON.
 */
#include "framework/settings/setting_key.h"

#include "engine/serialization/codecs.h"

#include <fmt/format.h>

#include <algorithm>

using namespace Engine;

namespace Quenwick::Settings {

std::string SettingKey::LoaderName(std::uint32_t groupId) const {
    // With N "Audio" and G {2, 5}, group 5 gives "Audio-5" and group 3 gives "Audio". Group 0
    // gives "Audio" even if G lists it.
    return groupId != 0 && std::ranges::count(G, groupId) > 0 ? fmt::format("{}-{}", N, groupId) : N;
}

void SettingsGroups::CheckDefaultGroup() {
    if (std::ranges::count(m_SettingGroups, 0) == 0)
        m_SettingGroups.push_back(0);
}

void SettingsGroups::Fields(FieldList& fields) {
    fields.Add("m_SettingGroups", m_SettingGroups);
}

} // namespace Quenwick::Settings

void Engine::Codec<Quenwick::Settings::SettingKey>::Read(Quenwick::Settings::SettingKey& key, const Json& json,
                                                         const ReadContext& context) {
    if (json.IsString()) {
        key.N = json.AsString();
        return;
    }
    FieldList fields;
    fields.Add("N", key.N);
    fields.Add("G", key.G);
    fields.Read(json, context);
}
