/*
 * Turns the reminder settings into notifications scheduled with the installed notification centre.
 * Initialize must come first, because CreateGameNotifications reads the settings that it stores.
 * CreateGameNotifications cancels nothing itself, so a caller that wants a fresh schedule calls
 * Reset before it.
 */
#include "game/monetisation/notifications/notification_provider.h"

#include "engine/core/globals.h"
#include "game/monetisation/notifications/notification_settings.h"
#include "outside/notifications/notification_centre.h"

#include <utility>

using namespace Engine;
using namespace Outside;

namespace Orvalis::Game::Notifications {

void AndroidNotificationProvider::Initialize(Ref<NotificationsSettings> settings) {
    m_Settings = std::move(settings);
    Installed<INotificationCentre>().Initialize();
}

void AndroidNotificationProvider::Reset() {
    Installed<INotificationCentre>().CancelAll();
}

void AndroidNotificationProvider::CreateGameNotifications() {
    // The channel fields are plain strings, which become filled optionals here, so only an empty
    // one selects its default.
    const NotificationChannel channel{
        .Id = EnsureSomeText(m_Settings->GameChannelId, "AnvilworkDefaultNotifications"),
        .Name = EnsureSomeText(m_Settings->GameChannelName, "Anvilwork Notifications"),
        .Description = EnsureSomeText(m_Settings->GameChannelDescription, "Game Notifications"),
        .Importance = NotificationImportance::Default,
    };
    INotificationCentre& centre = Installed<INotificationCentre>();
    // Android 8 and later do not show a notification whose channel does not exist, so the channel
    // is registered before anything is scheduled on it.
    centre.RegisterChannel(channel);

    for (const NotificationSetting& reminder : m_Settings->GameNotifications) {
        centre.Schedule({
            .ChannelId = channel.Id,
            .Title = EnsureSomeText(reminder.Title.GetTranslation(), "Anvilwork"),
            .Text = EnsureSomeText(reminder.Text.GetTranslation(), "Let's play!"),
            .FireTime = DateTime::Now() + reminder.TimeSpan.GetTimeSpan(),
            .SmallIcon = reminder.SmallIconId,
            .LargeIcon = reminder.LargeIconId,
        });
    }
}

std::string AndroidNotificationProvider::EnsureSomeText(const std::optional<std::string>& source,
                                                        const std::string& fallback) {
    // The optional is tested before it is dereferenced. Text of blanks alone is not empty and is
    // kept.
    return source && !source->empty() ? *source : fallback;
}

} // namespace Orvalis::Game::Notifications
