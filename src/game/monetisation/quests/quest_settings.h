#pragma once

#include "framework/core/time/serializable_time.h"
#include "game/monetisation/notifications/mini_notification_settings.h"
#include "game/monetisation/quests/quest_settings_base.h"

namespace Engine {
class Sprite;
}

namespace Quenwick::Settings::Quests {

class QuestSettings final : public QuestSettingsBase {
public:
    void Fields(Engine::FieldList& fields) override;

    /// What the quest's row shows. The amount that a claim reports does not depend on it.
    int ExampleReward = 100;
    Engine::Ref<Engine::Sprite> ExampleRewardIcon;
};

/// The quests that are handed out anew in each day, week or month.
class PeriodQuestSettingsCollection : public SettingsCollection<QuestSettings> {
public:
    void Fields(Engine::FieldList& fields) override;

    /// The category of the badges for its finished quests.
    Orvalis::Game::Notifications::MiniNotificationId MiniNotificationId;
};

/// A period of fixed length. The length is the author's note: the calendar decides when quests are renewed.
class FixedPeriodQuestSettingsCollection : public PeriodQuestSettingsCollection {
public:
    void Fields(Engine::FieldList& fields) override;

private:
    Framework::Core::Serialization::SerializableTimeSpan m_Duration;
};

class DailyQuestSettingsCollection final : public FixedPeriodQuestSettingsCollection {};
class WeeklyQuestSettingsCollection final : public FixedPeriodQuestSettingsCollection {};
class MonthlyQuestSettingsCollection final : public PeriodQuestSettingsCollection {};

class QuestSettingsCollection final : public QuestSettingsCollectionBase {
public:
    Engine::Ref<DailyQuestSettingsCollection> DailyQuests;
    Engine::Ref<WeeklyQuestSettingsCollection> WeeklyQuests;
    Engine::Ref<MonthlyQuestSettingsCollection> MonthlyQuests;

private:
    void OnInitialize() override;
    bool RegisterSubChildren() const override { return true; }
};

} // namespace Quenwick::Settings::Quests
