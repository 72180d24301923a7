#include "framework/settings/setting_object.h"

#include "engine/core/log.h"
#include "engine/runtime/format_error.h"
#include "engine/serialization/codecs.h"
#include "framework/settings/short_guid.h"

#include <utility>

using namespace Engine;

namespace Quenwick::Settings {

void SettingObject::SetGuid(const Guid& guid) {
    SetGuid(guid, ShortGuid::Encode(guid));
}

void SettingObject::SetGuid(const Guid& guid, std::string shortGuid) {
    m_Guid = guid;
    m_ID = std::move(shortGuid);
}

void SettingObject::Fields(FieldList& fields) {
    fields.Add("ID", m_ID);
}

void SettingObject::OnAfterDeserialize() {
    try {
        m_Guid = ShortGuid::Decode(m_ID);
    } catch (const FormatError& error) {
        LogError("{}: \"ID\": {}", Name(), error.what());
        // An asset is in use from the moment it is read, so this is when it is reported as broken.
        LogError("{} has broken Guid!!!", Name());
    }
}

} // namespace Quenwick::Settings
