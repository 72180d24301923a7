#include "framework/settings/setting_object.h"

#include "engine/core/log.h"
#include "engine/runtime/format_error.h"
#include "engine/serialization/codecs.h"
#include "framework/settings/short_guid.h"

#include <fmt/format.h>

#include <utility>

using namespace Engine;

template <>
struct Engine::Codec<Quenwick::Settings::SettingObject::StoredId> {
    static void Read(Quenwick::Settings::SettingObject::StoredId& id, const Json& json, const ReadContext&) {
        id = {json.AsString(), json.Place()};
    }
    static Json Write(const Quenwick::Settings::SettingObject::StoredId& id) { return id.Text; }
};

namespace Quenwick::Settings {

void SettingObject::SetGuid(const Guid& guid) {
    SetGuid(guid, ShortGuid::Encode(guid));
}

void SettingObject::SetGuid(const Guid& guid, std::string shortGuid) {
    m_Guid = guid;
    m_ID = {std::move(shortGuid), {}};
}

std::string SettingObject::FileName() const {
    return m_ID.Place.empty() ? Name() : m_ID.Place.substr(0, m_ID.Place.find(':'));
}

void SettingObject::Fields(FieldList& fields) {
    fields.Add("ID", m_ID);
}

void SettingObject::OnAfterDeserialize() {
    m_IdError.clear();
    try {
        m_Guid = ShortGuid::Decode(m_ID.Text);
    } catch (const FormatError& error) {
        // An asset that was not read from a file is named by its name.
        m_IdError =
            m_ID.Place.empty() ? fmt::format("{}: \"ID\": {}", Name(), error.what()) : m_ID.Place + error.what();
        LogError("{}", m_IdError);
        // An asset is in use from the moment it is read, so this is when it is reported as broken.
        LogError("{} has broken Guid!!!", Name());
    }
}

} // namespace Quenwick::Settings
