#pragma once

#include "engine/runtime/date_time.h"

#include <string>

namespace Outside {

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

/// A kind of notification, as the device's settings list it.
struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::Default;
};

struct Notification {
    std::string ChannelId;
    std::string Title;
    std::string Text;
    /// In the device's local time.
    Engine::DateTime FireTime;
    std::string SmallIcon;
    std::string LargeIcon;
};

/// The part of the device that shows notifications, whether or not the game is running.
class INotificationCentre {
public:
    virtual ~INotificationCentre() = default;

    /// Comes before every other call.
    virtual void Initialize() = 0;
    /// Both the scheduled notifications and those on show. The channels stay.
    virtual void CancelAll() = 0;
    /// Replaces a channel of the same ID.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// It fires once.
    virtual void Schedule(const Notification& notification) = 0;

    /// Whether the device could not keep the last change, so that the schedule that it holds is not the one asked for.
    virtual bool IsWriteOwed() const = 0;
    /// Keeps what is owed, if anything. A refusal is thrown, and it stays owed.
    virtual void WriteOwed() = 0;
};

} // namespace Outside
