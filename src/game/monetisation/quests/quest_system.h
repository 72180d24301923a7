#pragma once

#include "framework/core/services/time_service.h"
#include "game/data/modules/quest_user_data.h"
#include "game/monetisation/quests/quest_settings.h"
#include "game/monetisation/quests/quest_system_base.h"

#include <cstdint>

namespace Orvalis::Game::Notifications {
class MiniNotificationService;
}

namespace Orvalis::Game::Service {
class DebugService;
}

namespace Quenwick::User {
class User;
class UserData;
} // namespace Quenwick::User

namespace Quenwick::Gameplay::Quests {

/// The quests of one period. They are renewed by the first start after the period's end, never while the scene runs.
/// A finished quest carries a badge until it is claimed. A stored quest that is left out for want of its settings
/// is neither shown nor counted; it stays in the period's list until the renewal, which replaces it with the others.
/// A quest that could not be finished, for want of a goal, is not stored: it joins the list at the first start of the
/// period that has all its goals.
class QuestSystem : public QuestSystemBase,
                    public Framework::Core::IInitializable<>,
                    public Framework::Core::IStarteable {
public:
    static constexpr std::int64_t kRefused = -1;

    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override;
    void OnStart() override;

    /// Replaces the quests by new ones. The time of the next renewal stays.
    virtual void ResetQuests();

    using QuestSystemBase::ClaimReward;
    /// The amount to announce, or `kRefused`. No currency is credited.
    Engine::Task<std::int64_t> ClaimReward(Engine::Ref<Quest> quest, bool isDoubleReward);

protected:
    using QuestPeriod = User::DataModules::QuestPeriod;

    QuestSystem(QuestPeriod period, bool canCreateNewQuests)
        : m_Period(period), m_CanCreateNewQuests(canCreateNewQuests) {}

    virtual Engine::Ref<Settings::Quests::PeriodQuestSettingsCollection> FindSettings() const = 0;
    /// The midnight that begins the day of the next renewal.
    virtual Engine::DateTime NextRefreshDay(Engine::DateTime today) const = 0;

    Engine::Ref<User::User> m_User;
    Engine::Ref<Orvalis::Game::Service::DebugService> m_DebugService;

private:
    void QuestProgressed(Quest& quest) override;
    void QuestFinished(Quest& quest) override;
    /// False, with the reason in the log, for a quest some of whose goals are missing, or that has none.
    bool CanBeFinished(const Settings::Quests::QuestSettingsBase& settings) const;
    /// Adds a quest for each of the settings that has none in the list yet.
    void CreateQuests();
    void MatchBadges();
    User::DataModules::QuestUserData& StoredQuests() const;

    const QuestPeriod m_Period;
    const bool m_CanCreateNewQuests;
    Engine::Ref<Settings::Quests::PeriodQuestSettingsCollection> m_Settings;
    Orvalis::Game::Notifications::MiniNotificationId m_NotificationId;
    Engine::Ref<User::UserData> m_UserData;
    Engine::Ref<Orvalis::Game::Notifications::MiniNotificationService> m_MiniNotificationService;
    Engine::Ref<Framework::Core::ITimeService> m_ITimeService;
};

class DailyQuestSystem final : public QuestSystem {
public:
    explicit DailyQuestSystem(bool canCreateNewQuests) : QuestSystem(QuestPeriod::Daily, canCreateNewQuests) {}

    /// Saves even when it creates no quests.
    void ResetQuests() override;

private:
    Engine::Ref<Settings::Quests::PeriodQuestSettingsCollection> FindSettings() const override;
    Engine::DateTime NextRefreshDay(Engine::DateTime today) const override { return today.AddDays(1); }
};

/// Renews on Mondays. Weeks count from Sunday here, so a renewal on a Sunday lasts eight days.
class WeeklyQuestSystem final : public QuestSystem {
public:
    explicit WeeklyQuestSystem(bool canCreateNewQuests) : QuestSystem(QuestPeriod::Weekly, canCreateNewQuests) {}

    /// Takes the debug actions of all three systems away.
    void DeInitialize() override;

    /// That day of the week after the week of `start`.
    static Engine::DateTime GetNextWeekday(Engine::DateTime start, Engine::DayOfWeek day);

private:
    Engine::Ref<Settings::Quests::PeriodQuestSettingsCollection> FindSettings() const override;
    Engine::DateTime NextRefreshDay(Engine::DateTime today) const override;
};

class MonthlyQuestSystem final : public QuestSystem {
public:
    explicit MonthlyQuestSystem(bool canCreateNewQuests) : QuestSystem(QuestPeriod::Monthly, canCreateNewQuests) {}

private:
    Engine::Ref<Settings::Quests::PeriodQuestSettingsCollection> FindSettings() const override;
    Engine::DateTime NextRefreshDay(Engine::DateTime today) const override;
};

} // namespace Quenwick::Gameplay::Quests
