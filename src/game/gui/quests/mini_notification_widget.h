#pragma once

#include "framework/screens/screen_widget.h"
#include "framework/screens/text_helper.h"
#include "game/monetisation/notifications/mini_notification_service.h"

#include <optional>
#include <vector>

namespace Gui::Widgets {

/// Shows the number of badges in its categories, and switches its object off while there are none.
/// With "m_HasSubId" it stands for one item instead, and shows 1 while any of its categories holds that.
class MiniNotificationWidget final : public Framework::Screens::ScreenWidget,
                                     public Framework::Core::IInitializable<>,
                                     public Orvalis::Game::Notifications::IMiniNotificationWidget {
public:
    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}
    void UpdateStatus() override { Refresh(); }

    void SetSubId(int subId);
    /// Takes the item out of the category in which one was last found, without saving.
    void RemoveNotification();
    void Refresh();

private:
    using MiniNotificationId = Orvalis::Game::Notifications::MiniNotificationId;

    void OnShow(bool isOnTop) override;
    void OnHide(bool stayOnStack, bool isOnTop) override;

    int CountAll() const;
    int CountSubId();

    Engine::Ref<Framework::Screens::TextHelper> m_CountText;
    std::vector<MiniNotificationId> m_MiniNotificationIds;
    bool m_HasSubId = false;

    Engine::Ref<Orvalis::Game::Notifications::MiniNotificationService> m_MiniNotificationService;
    int m_SubId = -1;
    std::optional<MiniNotificationId> m_HasID;
};

} // namespace Gui::Widgets
