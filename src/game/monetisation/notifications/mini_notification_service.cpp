/*
 * Adds and removes badges in the player's data, and has the registered widgets redraw after a
 * change. Calls about badges name a category, which must come from the settings catalogue read in
 * Initialize; other ids are logged and refused. Adding, restoring and removing end in
 * OnBadgesChanged, which updates the widgets and, if asked, saves the player's data a frame later.
 */
#include "game/monetisation/notifications/mini_notification_service.h"

#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "game/data/modules/mini_notifications_data.h"
#include "game/data/settings/settings_manager.h"
#include "game/data/user/user.h"
#include "game/monetisation/notifications/notification_settings.h"
#include "game/shell/debug/debug_service.h"

#include <algorithm>

using namespace Engine;
using namespace Framework::Core;
using Quenwick::Settings::SettingsManager;

namespace Orvalis::Game::Notifications {
namespace {

constexpr const char* kDebugGroup = "Notifications";
constexpr double kDebugDelaySeconds = 3;
constexpr int kDebugSubId = 0;

} // namespace

void MiniNotificationService::Initialize(Ref<IContext> context) {
    m_User = context->Locator()->Get<Quenwick::User::User>();
    m_UserData = m_User->Data();
    m_DebugService = context->Locator()->Get<Service::DebugService>();

    const auto catalogue = SettingsManager::NotificationSettings()->MiniNotificationSettings;
    for (const MiniNotification& category : catalogue->GetAllCategories()) {
        // Makes the category known to CheckCategory and open for adding.
        m_MiniNotificationStatus[category.ID()] = true;
        // All keys share one handler, and the id tells it which category to fire.
        m_DebugService->RegisterGenericKey(kDebugGroup, "Mini " + category.DebugName,
                                           {this, &MiniNotificationService::FireMiniNotification}, category.ID());
    }
}

void MiniNotificationService::DeInitialize() {
    // Still empty if Initialize never ran.
    if (m_DebugService)
        m_DebugService->RemoveGroup(kDebugGroup);
}

void MiniNotificationService::RegisterWidget(const Ref<IMiniNotificationWidget>& widget) {
    if (std::ranges::count(m_NotificationWidgets, widget) > 0)
        LogError("Registering same again!!!");
    else
        m_NotificationWidgets.push_back(widget);
}

void MiniNotificationService::UnRegisterWidget(const Ref<IMiniNotificationWidget>& widget) {
    std::erase(m_NotificationWidgets, widget);
}

void MiniNotificationService::AddMiniNotification(MiniNotificationId id, int subId, bool saveUser) {
    if (SetMiniNotification(id, subId, saveUser))
        id.GetSettings()->Sound.PlayOnMainController();
}

// Brings a badge back as AddMiniNotification does, but without its sound.
void MiniNotificationService::RestoreMiniNotification(MiniNotificationId id, int subId, bool saveUser) {
    SetMiniNotification(id, subId, saveUser);
}

void MiniNotificationService::RemoveMiniNotification(MiniNotificationId id, int subId, bool saveUser) {
    // Widgets redraw and the save is made only if the data reports that something was removed.
    if (CheckCategory(id.GetId()) && m_UserData->MiniNotificationsData->RemoveMiniNotification(id.GetId(), subId))
        OnBadgesChanged(saveUser);
}

void MiniNotificationService::RemoveMiniNotificationAll(MiniNotificationId id, bool saveUser) {
    if (CheckCategory(id.GetId()) && m_UserData->MiniNotificationsData->RemoveMiniNotificationAll(id.GetId()))
        OnBadgesChanged(saveUser);
}

int MiniNotificationService::HasMiniNotification(int id) const {
    return CheckCategory(id) ? m_UserData->MiniNotificationsData->HasMiniNotification(id) : 0;
}

bool MiniNotificationService::HasMiniNotification(int id, int subId) const {
    return CheckCategory(id) && m_UserData->MiniNotificationsData->HasMiniNotification(id, subId);
}

bool MiniNotificationService::CheckCategory(int id) const {
    // The map holds just the catalogue's ids, so a category dropped from the settings is refused
    // even if the player's data still has badges for it.
    const bool isKnown = id >= 0 && m_MiniNotificationStatus.contains(id);
    if (!isKnown)
        LogError("Invalid MiniNotification ID");
    return isKnown;
}

bool MiniNotificationService::SetMiniNotification(MiniNotificationId id, int subId, bool saveUser) {
    // CheckCategory has to come first, since the map lookup throws for an id that it does not
    // hold.
    if (!CheckCategory(id.GetId()) || !m_MiniNotificationStatus.at(id.GetId()))
        return false;
    m_UserData->MiniNotificationsData->AddMiniNotification(id.GetId(), subId);
    OnBadgesChanged(saveUser);
    // True whether or not the badge was there before, so AddMiniNotification plays the sound in
    // both cases.
    return true;
}

void MiniNotificationService::OnBadgesChanged(bool saveUser) {
    // Over a copy, since a widget may unregister as it redraws.
    for (const auto& widget : std::vector(m_NotificationWidgets)) {
        if (widget)
            widget->UpdateStatus();
    }
    // Without the flag, the change stays in memory until something else saves.
    if (saveUser)
        SaveUser().Forget();
}

Task<> MiniNotificationService::SaveUser() {
    // The save waits a frame, so it also takes in changes made later in this one.
    co_await NextFrame();
    m_User->SaveOrLog();
}

Task<> MiniNotificationService::AddAfterDelay(int id) {
    // The id is checked only after the delay, on the way through SetMiniNotification.
    co_await Delay(kDebugDelaySeconds);
    AddMiniNotification(MiniNotificationId(id), kDebugSubId, /*saveUser=*/true);
}

} // namespace Orvalis::Game::Notifications
