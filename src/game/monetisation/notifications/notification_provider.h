#pragma once

#include "engine/core/ref.h"

#include <optional>
#include <string>

namespace Orvalis::Game::Notifications {

struct NotificationsSettings;

class INotificationProvider {
public:
    virtual ~INotificationProvider() = default;

    virtual void Initialize(Engine::Ref<NotificationsSettings> settings) = 0;
    /// Cancels every notification of the game, scheduled or shown.
    virtual void Reset() = 0;
    virtual void CreateGameNotifications() = 0;
};

/// Schedules each reminder once with the device's notification centre, counted from the device's own time.
class AndroidNotificationProvider final : public INotificationProvider {
public:
    void Initialize(Engine::Ref<NotificationsSettings> settings) override;
    void Reset() override;
    void CreateGameNotifications() override;

    static std::string EnsureSomeText(const std::optional<std::string>& source, const std::string& fallback);

private:
    Engine::Ref<NotificationsSettings> m_Settings;
};

} // namespace Orvalis::Game::Notifications
