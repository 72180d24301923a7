#pragma once

#include "framework/userdata/data_module_loader.h"

#include <vector>

namespace Quenwick::User::DataModules {

struct MiniNotificationInfo {
    int ID = 0;
    /// The items for which the badge is on.
    std::vector<int> SubIds;

    void Fields(Engine::FieldList& fields);
};

/// The badges that are on, in the order in which they were first set.
class MiniNotificationsData final : public DataModule {
public:
    void AddMiniNotification(int id, int subId);
    /// Both say whether anything was removed. A badge goes with its last item.
    bool RemoveMiniNotification(int id, int subId);
    bool RemoveMiniNotificationAll(int id);

    /// The number of the badge's items.
    int HasMiniNotification(int id) const;
    bool HasMiniNotification(int id, int subId) const;

    /// Throws if the saved list has a badge twice.
    void Initialize(const IDataModuleProvider& provider) override;
    void Fields(Engine::FieldList& fields) override;

private:
    std::vector<MiniNotificationInfo> m_MiniNotifications;
};

class MiniNotificationsDataLoader final : public SingleVersionLoader<MiniNotificationsData> {};

} // namespace Quenwick::User::DataModules
