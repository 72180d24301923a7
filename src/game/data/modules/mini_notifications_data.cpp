/*
 * Keeps the badges as a flat list, each with the items that switch it on, and offers it to the
 * serializer as one field. Each query and change finds its badge by a linear search that yields
 * the first match, so the methods rely on Initialize having refused a list with a repeated ID. A
 * badge is created together with its first item and dropped with its last.
 */
#include "game/data/modules/mini_notifications_data.h"

#include "engine/serialization/codecs.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

using namespace Engine;

namespace Quenwick::User::DataModules {

namespace {

// Called from const methods it deduces a pointer to const. The pointer leads into the vector's own
// storage, so it must not be used after a badge is added or erased.
auto* Find(auto& badges, int id) {
    const auto found = std::ranges::find(badges, id, &MiniNotificationInfo::ID);
    return found == badges.end() ? nullptr : &*found;
}

} // namespace

void MiniNotificationInfo::Fields(FieldList& fields) {
    fields.Add("ID", ID);
    fields.Add("SubIds", SubIds);
}

void MiniNotificationsData::AddMiniNotification(int id, int subId) {
    MiniNotificationInfo* badge = Find(m_MiniNotifications, id);
    if (!badge)
        m_MiniNotifications.push_back({id, {subId}});
    else if (!HasMiniNotification(id, subId))
        badge->SubIds.push_back(subId);
    MarkAsDirty();
}

bool MiniNotificationsData::RemoveMiniNotification(int id, int subId) {
    MiniNotificationInfo* badge = Find(m_MiniNotifications, id);
    if (!badge)
        return false;

    // A saved list may hold an item twice; each removal takes one copy.
    const auto item = std::ranges::find(badge->SubIds, subId);
    const bool removed = item != badge->SubIds.end();
    if (removed)
        badge->SubIds.erase(item);
    // This also catches a badge that was loaded without items: it is dropped and the result is
    // true, even though subId was not found.
    if (badge->SubIds.empty())
        return RemoveMiniNotificationAll(id);
    if (removed)
        MarkAsDirty();
    return removed;
}

bool MiniNotificationsData::RemoveMiniNotificationAll(int id) {
    if (std::erase_if(m_MiniNotifications, [id](const MiniNotificationInfo& badge) { return badge.ID == id; }) == 0)
        return false;
    MarkAsDirty();
    return true;
}

int MiniNotificationsData::HasMiniNotification(int id) const {
    const MiniNotificationInfo* badge = Find(m_MiniNotifications, id);
    return badge ? static_cast<int>(badge->SubIds.size()) : 0;
}

bool MiniNotificationsData::HasMiniNotification(int id, int subId) const {
    const MiniNotificationInfo* badge = Find(m_MiniNotifications, id);
    return badge && std::ranges::count(badge->SubIds, subId) > 0;
}

void MiniNotificationsData::Initialize(const IDataModuleProvider&) {
    for (const MiniNotificationInfo& badge : m_MiniNotifications) {
        // The search stops at the first badge with this ID, so a later duplicate gets another
        // address. With IDs 4, 7, 4 the third entry finds the first and throws.
        if (Find(m_MiniNotifications, badge.ID) != &badge)
            throw std::runtime_error(fmt::format("The badge {} is saved twice", badge.ID));
    }
}

void MiniNotificationsData::Fields(FieldList& fields) {
    fields.Add("m_MiniNotifications", m_MiniNotifications);
}

} // namespace Quenwick::User::DataModules
