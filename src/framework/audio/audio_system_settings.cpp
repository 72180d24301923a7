/*
 * Holds the audio settings' groups and actions and finds them by ID. Fields binds the two
 * serialized lists, Initialize indexes them, and GetAction and GetGroup search only the resulting
 * tables. Until Initialize has run, each lookup therefore logs an error and gives null.
 */
#include "framework/audio/audio_system_settings.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/serialization/codecs.h"

#include <fmt/format.h>

#include <stdexcept>

using namespace Engine;
using namespace Quenwick::Settings;

namespace Music {
namespace {

template <class Row>
std::unordered_map<int, Ref<Row>> IndexById(const std::vector<std::shared_ptr<Row>>& rows) {
    std::unordered_map<int, Ref<Row>> table;
    for (const Ref<Row> row : rows) {
        // For a repeated ID try_emplace keeps the first row and reports false, so two rows with ID
        // 12 end in the exception instead of one silently hiding the other.
        if (!table.try_emplace(row->ID(), row).second)
            throw std::invalid_argument(fmt::format("Duplicate {} ID: {}", TypeName<Row>(), row->ID()));
    }
    return table;
}

template <class Row>
Ref<Row> LookUp(const std::unordered_map<int, Ref<Row>>& table, int id) {
    if (const auto found = table.find(id); found != table.end())
        return found->second;
    LogError("Missing {} ID: {}", TypeName<Row>(), id);
    return nullptr;
}

} // namespace

void AudioSystemSettings::Fields(FieldList& fields) {
    SettingObject::Fields(fields);
    fields.Add("m_Groups", m_Groups);
    fields.Add("m_Actions", m_Actions);
    fields.Add("AudioSourceTemplate", AudioSourceTemplate);
    fields.Add("MusicVolumeParameter", MusicVolumeParameter);
    fields.Add("SFXVolumeParameter", SFXVolumeParameter);
    fields.Add("SFXMixerGroup", SFXMixerGroup);
    fields.Add("MusicMixerGroup", MusicMixerGroup);
}

void AudioSystemSettings::Initialize(const std::string& /*parentName*/, const SettingContext& /*settingContext*/) {
    // Each table is complete before it is assigned: a duplicate group ID leaves both tables as
    // they were, a duplicate action ID only the actions' table.
    m_GroupsLookUpTable = IndexById(m_Groups);
    m_ActionsLookUpTable = IndexById(m_Actions);
}

Ref<AudioActionSettings> AudioSystemSettings::GetAction(int id) const {
    return LookUp(m_ActionsLookUpTable, id);
}

Ref<AudioGroupSettings> AudioSystemSettings::GetGroup(int id) const {
    return LookUp(m_GroupsLookUpTable, id);
}

} // namespace Music
