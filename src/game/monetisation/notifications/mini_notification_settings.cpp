/*
 * Maps the badge catalogue to its serialized fields and indexes its categories by ID. Initialize
 * builds the index from the list as it stands then, so a lookup made earlier finds nothing. A
 * MiniNotificationId holds just a number and reaches its category through the collection that
 * BaseSettingsManager returns.
 */
#include "game/monetisation/notifications/mini_notification_settings.h"

#include "engine/assets/assets.h"
#include "engine/serialization/codecs.h"
#include "framework/settings/base_settings_manager.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Quenwick::Settings;

namespace Orvalis::Game::Notifications {

void MiniNotification::Fields(FieldList& fields) {
    fields.Add("m_ID", m_ID);
    fields.Add("DebugName", DebugName);
    fields.Add("Sound", Sound);
}

const MiniNotification* MiniNotificationSettingsBase::GetCategory(int id) const {
    const auto found = m_MiniNotificationsTable.find(id);
    return found == m_MiniNotificationsTable.end() ? nullptr : found->second;
}

void MiniNotificationSettingsBase::Initialize(const std::string&, const SettingContext&) {
    InitLookUpTable();
}

void MiniNotificationSettingsBase::InitLookUpTable() {
    m_MiniNotificationsTable.clear();
    // The table points into m_MiniNotifications, so adding or removing entries there later would
    // leave its pointers dangling unless the table is rebuilt.
    for (const MiniNotification& category : m_MiniNotifications) {
        // emplace leaves an existing entry alone and reports false, so the IDs 1, 2, 1 throw at
        // the third entry.
        if (!m_MiniNotificationsTable.emplace(category.ID(), &category).second)
            throw AssetError(fmt::format("{} lists the category {} twice", GetName(), category.ID()));
    }
}

void MiniNotificationSettingsBase::Fields(FieldList& fields) {
    SettingObject::Fields(fields);
    fields.Add("m_MiniNotifications", m_MiniNotifications);
}

Ref<MiniNotificationSettingsBase> MiniNotificationId::GetCollection() {
    return BaseSettingsManager::Get<MiniNotificationSettingsBase>();
}

void MiniNotificationId::Fields(FieldList& fields) {
    fields.Add("m_ActionId", m_ActionId);
}

void MiniNotificationSettings::Fields(FieldList& fields) {
    MiniNotificationSettingsBase::Fields(fields);
    fields.Add("ExampleId", ExampleId);
}

} // namespace Orvalis::Game::Notifications
