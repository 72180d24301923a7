#pragma once

#include "engine/core/log.h"
#include "engine/serialization/json.h"
#include "outside/notifications/notification_centre.h"

#include <filesystem>
#include <string_view>

namespace Outside {

/// Keeps the schedule in a file of the data folder: {"channels": {id: …}, "scheduled": […]}. Nothing is ever shown.
/// Trouble with the file is a warning, never the caller's failure: a write that the disk refused is owed. A file that
/// cannot be read is moved aside before the next write, or, where it cannot be moved, never written over.
class LocalNotificationCentre final : public INotificationCentre {
public:
    static std::filesystem::path SchedulePath();

    void Initialize() override;
    void CancelAll() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const Notification& notification) override;
    bool IsWriteOwed() const override { return m_Owed; }
    void WriteOwed() override;

private:
    void Load();
    void SetAside(std::string_view problem);
    void Save();

    Engine::Json m_Channels = Engine::Json::MakeObject();
    Engine::Json m_Scheduled = Engine::Json::MakeArray();
    bool m_MayWrite = true; ///< False while an unreadable file lies in the way.
    bool m_Owed = false;
    Engine::LimitedWarnings m_Warnings; ///< A full disk fails every write.
};

} // namespace Outside
