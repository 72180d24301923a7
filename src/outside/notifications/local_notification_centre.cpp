/*
 * The channels and the schedule live in two JSON trees, which `Initialize` fills from the file.
 * Each later change alters a tree first and then calls `Save`, which marks a write as owed and
 * tries it at once. If the disk refuses, the trees keep the change and the mark stays, so a later
 * `Save` or `WriteOwed` makes up for it.
 */
#include "outside/notifications/local_notification_centre.h"

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/runtime/file.h"

#include <stdexcept>
#include <string_view>
#include <system_error>

using namespace Engine;

namespace Outside {

std::filesystem::path LocalNotificationCentre::SchedulePath() {
    return DataFolder::Path() / "Notifications" / "Schedule.json";
}

void LocalNotificationCentre::Initialize() {
    try {
        Load();
    } catch (const std::runtime_error& error) {
        // `Load` may have thrown after copying some entries, so both trees start again from empty.
        // This comes before the file is moved, whatever becomes of that.
        m_Channels = Json::MakeObject();
        m_Scheduled = Json::MakeArray();
        SetAside(error.what());
    }
}

void LocalNotificationCentre::CancelAll() {
    m_Scheduled = Json::MakeArray();
    Save();
}

void LocalNotificationCentre::RegisterChannel(const NotificationChannel& channel) {
    Json& entry = m_Channels.Set(channel.Id, Json::MakeObject());
    entry.Set("name", channel.Name);
    entry.Set("description", channel.Description);
    // Stored as the number of the enumerator, `High` as 4, so renumbering the enum would change
    // the meaning of files already written.
    entry.Set("importance", static_cast<int>(channel.Importance));
    Save();
}

void LocalNotificationCentre::Schedule(const Notification& notification) {
    Json& entry = m_Scheduled.Append(Json::MakeObject());
    entry.Set("channel", notification.ChannelId);
    entry.Set("title", notification.Title);
    entry.Set("text", notification.Text);
    entry.Set("localTime", notification.FireTime.ToString());
    entry.Set("smallIcon", notification.SmallIcon);
    entry.Set("largeIcon", notification.LargeIcon);
    Save();
}

void LocalNotificationCentre::Load() {
    const auto text = File::Read(SchedulePath());
    // Without a stored text both trees stay empty, and the first change creates the schedule.
    if (!text)
        return;
    const Json stored = Json::Parse(*text, SchedulePath());
    // Nothing comes before `Initialize`, so no channel is held yet, and the parser has refused a repeated key.
    for (const Json& channel : stored.At("channels").Members())
        m_Channels.Add(channel.Key(), channel);
    for (const Json& notification : stored.At("scheduled").Elements())
        m_Scheduled.Append(notification);
}

void LocalNotificationCentre::SetAside(std::string_view problem) {
    try {
        LogWarning("The notification schedule cannot be read and was moved to {}: {}",
                   File::SetAside(SchedulePath()).string(), problem);
    } catch (const std::system_error& error) {
        // From here on `Save` owes nothing, so the file that could not be moved is never replaced.
        // Changes last only as long as this object.
        m_MayWrite = false;
        LogWarning("The notification schedule cannot be read, and changes will not be saved: {}; {}", problem,
                   error.what());
    }
}

void LocalNotificationCentre::Save() {
    // Set before the attempt, because `WriteOwed` returns at once when nothing is owed.
    m_Owed = m_MayWrite;
    try {
        WriteOwed();
    } catch (const std::system_error& error) {
        m_Warnings.Warn("failed writes of the notification schedule", "The notification schedule cannot be written: {}",
                        error.what());
    }
}

// Lets the exception of a refused write through to its caller, whereas `Save` catches it and
// warns.
void LocalNotificationCentre::WriteOwed() {
    if (!m_Owed)
        return;
    // The whole state is written each time, so one success settles any number of earlier refusals.
    Json stored = Json::MakeObject();
    stored.Set("channels", m_Channels);
    stored.Set("scheduled", m_Scheduled);
    File::Replace(SchedulePath(), stored.Dump() + "\n");
    // Reached only if the replacement did not throw; otherwise the write stays owed.
    m_Owed = false;
    m_Warnings.Flush();
}

} // namespace Outside
