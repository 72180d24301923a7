/*
 * Gives the Android provider the reminder settings and, on start, cancels the old schedule before
 * making the new one; in the opposite order, Reset would cancel the reminders that had just been
 * created.
 */
#include "game/monetisation/notifications/notification_service.h"

#include "game/data/settings/settings_manager.h"
#include "game/monetisation/notifications/notification_settings.h"

using namespace Engine;
using Quenwick::Settings::SettingsManager;

namespace Orvalis::Game::Notifications {

void NotificationService::Initialize(Ref<Framework::Core::IContext>) {
    m_Provider = std::make_unique<AndroidNotificationProvider>();
    m_Provider->Initialize(SettingsManager::NotificationSettings()->NotificationsSettings);
}

void NotificationService::OnStart() {
    m_Provider->Reset();
    m_Provider->CreateGameNotifications();
}

} // namespace Orvalis::Game::Notifications
