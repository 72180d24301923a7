#pragma once

#include "framework/core/dependencies/lifecycle.h"
#include "game/monetisation/notifications/mini_notification_settings.h"

#include <unordered_map>
#include <vector>

namespace Orvalis::Game::Service {
class DebugService;
}

namespace Quenwick::User {
class User;
class UserData;
} // namespace Quenwick::User

namespace Orvalis::Game::Notifications {

class IMiniNotificationWidget {
public:
    virtual ~IMiniNotificationWidget() = default;

    /// The badges have changed.
    virtual void UpdateStatus() = 0;
};

/// Keeps the badges, the small counters on buttons, in the player's data. A badge is a category and a sub-ID, such as
/// the number of a quest. Every operation refuses, with an error line, a category that the catalogue lacks.
class MiniNotificationService final : public Engine::Object, public Framework::Core::IInitializable<> {
public:
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override;

    void RegisterWidget(const Engine::Ref<IMiniNotificationWidget>& widget);
    void UnRegisterWidget(const Engine::Ref<IMiniNotificationWidget>& widget);

    /// With `saveUser`, each of these three saves its change in the next frame.
    void AddMiniNotification(MiniNotificationId id, int subId, bool saveUser);
    void RemoveMiniNotification(MiniNotificationId id, int subId, bool saveUser);
    void RemoveMiniNotificationAll(MiniNotificationId id, bool saveUser);
    /// Sets again, without the sound of a new one, a badge that went while its item could not be shown.
    void RestoreMiniNotification(MiniNotificationId id, int subId, bool saveUser);

    /// The number of the category's badges.
    int HasMiniNotification(int id) const;
    bool HasMiniNotification(int id, int subId) const;

    /// For testers: adds a badge after a delay that is long enough to close the debug menu.
    void FireMiniNotification(int id) { AddAfterDelay(id).Forget(); }

private:
    bool CheckCategory(int id) const;
    bool SetMiniNotification(MiniNotificationId id, int subId, bool saveUser);
    void OnBadgesChanged(bool saveUser);
    Engine::Task<> SaveUser();
    Engine::Task<> AddAfterDelay(int id);

    Engine::Ref<Quenwick::User::User> m_User;
    Engine::Ref<Quenwick::User::UserData> m_UserData;
    Engine::Ref<Service::DebugService> m_DebugService;
    std::vector<Engine::Ref<IMiniNotificationWidget>> m_NotificationWidgets;
    /// For each category of the catalogue, whether badges may be added to it.
    std::unordered_map<int, bool> m_MiniNotificationStatus;
};

} // namespace Orvalis::Game::Notifications
