#pragma once

#include "framework/audio/audio_action_settings.h"
#include "framework/audio/audio_action_settings_id.h"
#include "framework/settings/setting_object.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Orvalis::Game::Notifications {

/// A category of badges.
class MiniNotification final : public Music::ISettingsID {
public:
    int ID() const override { return m_ID; }

    void Fields(Engine::FieldList& fields);

    std::string DebugName;
    /// Played whenever a badge of this category is added.
    Music::AudioActionSettingsId Sound;

private:
    int m_ID = 0;
};

/// The catalogue of badge categories.
class MiniNotificationSettingsBase : public Quenwick::Settings::SettingObject,
                                     public Quenwick::Settings::ILocatorSettings {
public:
    /// Null if there is no such category.
    const MiniNotification* GetCategory(int id) const;
    const std::vector<MiniNotification>& GetAllCategories() const { return m_MiniNotifications; }

    /// Throws if an ID occurs twice.
    void Initialize(const std::string& parentName, const Quenwick::Settings::SettingContext& settingContext) override;
    void Fields(Engine::FieldList& fields) override;

private:
    void InitLookUpTable();

    std::vector<MiniNotification> m_MiniNotifications;
    std::unordered_map<int, const MiniNotification*> m_MiniNotificationsTable;
};

/// How settings and templates name a category: `{"m_ActionId": 1}`.
class MiniNotificationId {
public:
    MiniNotificationId() = default;
    explicit MiniNotificationId(int id) : m_ActionId(id) {}

    /// Negative for no category.
    int GetId() const { return m_ActionId; }
    const MiniNotification* GetSettings() const { return GetCollection()->GetCategory(m_ActionId); }
    static Engine::Ref<MiniNotificationSettingsBase> GetCollection();

    void Fields(Engine::FieldList& fields);

private:
    int m_ActionId = -1;
};

class MiniNotificationSettings final : public MiniNotificationSettingsBase {
public:
    void Fields(Engine::FieldList& fields) override;

    MiniNotificationId ExampleId;
};

} // namespace Orvalis::Game::Notifications
