/*
 * Drives a small counter badge from the mini notification service. Refresh picks one of two ways
 * to count, hides the object at zero and otherwise writes the number. It runs on showing, on a new
 * sub id and through UpdateStatus, and the widget is registered with the service from OnShow to
 * OnHide.
 */
#include "game/gui/quests/mini_notification_widget.h"

#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"

#include <string>

using namespace Engine;
using namespace Framework::Core;
using Orvalis::Game::Notifications::MiniNotificationService;

namespace Gui::Widgets {

void MiniNotificationWidget::Fields(FieldList& fields) {
    fields.Add("m_CountText", m_CountText);
    fields.Add("m_MiniNotificationIds", m_MiniNotificationIds);
    fields.Add("m_HasSubId", m_HasSubId);
}

void MiniNotificationWidget::Initialize(Ref<IContext> context) {
    m_MiniNotificationService = context->Locator()->Get<MiniNotificationService>();
}

void MiniNotificationWidget::SetSubId(int subId) {
    m_SubId = subId;
    Refresh();
}

void MiniNotificationWidget::RemoveNotification() {
    // Only CountSubId fills m_HasID, so this does nothing for a widget that counts whole
    // categories, or before an item has been found.
    if (m_HasID)
        m_MiniNotificationService->RemoveMiniNotification(*m_HasID, m_SubId, /*saveUser=*/false);
}

void MiniNotificationWidget::Refresh() {
    const int count = m_HasSubId ? CountSubId() : CountAll();
    GetGameObject()->SetActive(count > 0);
    // At zero the old text stays, unseen because the object is off.
    if (count > 0)
        m_CountText->SetText(std::to_string(count));
}

void MiniNotificationWidget::OnShow(bool /*isOnTop*/) {
    Refresh();
    m_MiniNotificationService->RegisterWidget(this);
}

void MiniNotificationWidget::OnHide(bool /*stayOnStack*/, bool /*isOnTop*/) {
    m_MiniNotificationService->UnRegisterWidget(this);
}

int MiniNotificationWidget::CountAll() const {
    int count = 0;
    for (const MiniNotificationId& id : m_MiniNotificationIds)
        count += m_MiniNotificationService->HasMiniNotification(id.GetId());
    return count;
}

int MiniNotificationWidget::CountSubId() {
    // The id starts at -1, so the badge stays hidden until SetSubId supplies a real one.
    if (m_SubId < 0)
        return 0;
    for (const MiniNotificationId& id : m_MiniNotificationIds) {
        if (m_MiniNotificationService->HasMiniNotification(id.GetId(), m_SubId)) {
            // Remembered for RemoveNotification. The first category that matches wins, so the
            // order of m_MiniNotificationIds matters.
            m_HasID = id;
            return 1;
        }
    }
    return 0;
}

} // namespace Gui::Widgets
