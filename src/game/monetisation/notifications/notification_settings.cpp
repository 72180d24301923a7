/*
 * Names the serialized fields of the reminders and their channel, and constructs the two sections
 * of the notification settings, badges and reminders.
 */
#include "game/monetisation/notifications/notification_settings.h"

#include "engine/serialization/codecs.h"

using namespace Engine;

namespace Orvalis::Game::Notifications {

void NotificationSetting::Fields(FieldList& fields) {
    fields.Add("Title", Title);
    fields.Add("Text", Text);
    fields.Add("TimeSpan", TimeSpan);
    fields.Add("SmallIconId", SmallIconId);
    fields.Add("LargeIconId", LargeIconId);
}

void NotificationsSettings::Fields(FieldList& fields) {
    SettingObject::Fields(fields);
    fields.Add("GameChannelId", GameChannelId);
    fields.Add("GameChannelName", GameChannelName);
    fields.Add("GameChannelDescription", GameChannelDescription);
    fields.Add("GameNotifications", GameNotifications);
}

void NotificationSettings::OnInitialize() {
    // Each member has the same name as its type and hides it inside this class, so the type has to
    // be written with its namespace.
    MiniNotificationSettings = ConstructSettings<Notifications::MiniNotificationSettings>("MiniNotifications");
    NotificationsSettings = ConstructSettings<Notifications::NotificationsSettings>("Notifications");
}

} // namespace Orvalis::Game::Notifications
