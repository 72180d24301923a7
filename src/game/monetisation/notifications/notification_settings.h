#pragma once

#include "framework/core/time/serializable_time.h"
#include "framework/localization/localized_term_id.h"
#include "framework/settings/settings_collection.h"
#include "game/monetisation/notifications/mini_notification_settings.h"

#include <string>
#include <vector>

namespace Orvalis::Game::Notifications {

/// One reminder.
struct NotificationSetting {
    ::Utils::LocalizedTermId Title;
    ::Utils::LocalizedTermId Text;
    /// How long after the launch it is due.
    Framework::Core::Serialization::SerializableTimeSpan TimeSpan;
    std::string SmallIconId;
    std::string LargeIconId;

    void Fields(Engine::FieldList& fields);
};

/// The reminders and their channel. The provider has a default for each text that is left empty.
struct NotificationsSettings final : Quenwick::Settings::SettingObject {
    std::string GameChannelId;
    std::string GameChannelName;
    std::string GameChannelDescription;
    std::vector<NotificationSetting> GameNotifications;

    void Fields(Engine::FieldList& fields) override;
};

/// Both ways of catching the player's eye: badges inside the game, and reminders outside it.
class NotificationSettings final : public Quenwick::Settings::SettingsCollection<> {
public:
    Engine::Ref<Notifications::MiniNotificationSettings> MiniNotificationSettings;
    Engine::Ref<Notifications::NotificationsSettings> NotificationsSettings;

private:
    void OnInitialize() override;
};

} // namespace Orvalis::Game::Notifications
