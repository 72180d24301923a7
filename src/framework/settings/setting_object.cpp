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
    m_Error = false;
    try {
        m_Guid = ShortGuid::Decode(m_ID);
    } catch (const FormatError& error) {
        m_Error = true;
        LogError("{}: \"ID\": {}", Name(), error.what());
    }
    OnEnable();
}

void SettingObject::OnEnable() {
    if (std::exchange(m_Error, false))
        LogError("{} has broken Guid!!!", Name());
}

} // namespace Quenwick::Settings
