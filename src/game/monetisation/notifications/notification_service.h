#pragma once

#include "framework/core/dependencies/lifecycle.h"
#include "game/monetisation/notifications/notification_provider.h"

#include <memory>

namespace Orvalis::Game::Notifications {

/// Replaces the schedule of reminders at every launch, so that they reach only a player who has stayed away.
class NotificationService final : public Engine::Object,
                                  public Framework::Core::IInitializable<>,
                                  public Framework::Core::IStarteable {
public:
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}
    void OnStart() override;

private:
    std::unique_ptr<INotificationProvider> m_Provider;
};

} // namespace Orvalis::Game::Notifications
