#pragma once

#include "framework/cryptovalues/masked_values.h"
#include "framework/userdata/data_module_loader.h"
#include "game/monetisation/quests/quest.h"

#include <array>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Quenwick::User::DataModules {

enum class QuestPeriod { Daily, Weekly, Monthly };

/// The player's three lists of quests, and when each is next replaced. It owns the quests.
class QuestUserData final : public DataModule {
public:
    using Quest = Gameplay::Quests::Quest;
    using Quests = std::vector<Engine::Ref<Quest>>;
    using enum QuestPeriod;

    void AddQuest(QuestPeriod period, std::shared_ptr<Quest> quest);
    /// The quests that can be played, in order.
    Quests GetQuests(QuestPeriod period) const;
    /// The numbers of the stored quests that are left out for want of their settings. They are kept as they were read
    /// until the list is emptied.
    std::vector<int> GetLeftOutIds(QuestPeriod period) const;
    /// Whether a stored quest, left out or not, has those settings.
    bool HasQuestOf(QuestPeriod period, const Engine::Guid& settingsKey) const;
    void RemoveAllQuests(QuestPeriod period);
    void SetTimeToRefresh(QuestPeriod period, Engine::DateTime date);
    Engine::DateTime GetTimeToRefresh(QuestPeriod period) const { return List(period).TimeToRefresh.GetDateTime(); }
    bool IsTimeToRefresh(QuestPeriod period, Engine::DateTime now) const { return GetTimeToRefresh(period) <= now; }

    /// A change inside a quest is saved only after this.
    void QuestChanged() { MarkAsDirty(); }
    /// Counts from 1, and starts again at 0 shortly before the largest integer.
    int GetNewID();

    void Fields(Engine::FieldList& fields) override;

    // The same operations, for callers that know their period.

    void AddDailyQuest(std::shared_ptr<Quest> quest) { AddQuest(Daily, std::move(quest)); }
    void AddWeeklyQuest(std::shared_ptr<Quest> quest) { AddQuest(Weekly, std::move(quest)); }
    void AddMonthlyQuest(std::shared_ptr<Quest> quest) { AddQuest(Monthly, std::move(quest)); }
    Quests GetDailyQuests() const { return GetQuests(Daily); }
    Quests GetWeeklyQuests() const { return GetQuests(Weekly); }
    Quests GetMonthlyQuests() const { return GetQuests(Monthly); }
    void RemoveAllDailyQuests() { RemoveAllQuests(Daily); }
    void RemoveAllWeeklyQuests() { RemoveAllQuests(Weekly); }
    void RemoveAllMonthlyQuests() { RemoveAllQuests(Monthly); }
    void SetTimeToRefreshDaily(Engine::DateTime date) { SetTimeToRefresh(Daily, date); }
    void SetTimeToRefreshWeekly(Engine::DateTime date) { SetTimeToRefresh(Weekly, date); }
    void SetTimeToRefreshMonthly(Engine::DateTime date) { SetTimeToRefresh(Monthly, date); }
    Engine::DateTime GetTimeToRefreshDaily() const { return GetTimeToRefresh(Daily); }
    Engine::DateTime GetTimeToRefreshWeekly() const { return GetTimeToRefresh(Weekly); }
    Engine::DateTime GetTimeToRefreshMonthly() const { return GetTimeToRefresh(Monthly); }
    bool IsTimeToRefreshDaily(Engine::DateTime now) const { return IsTimeToRefresh(Daily, now); }
    bool IsTimeToRefreshWeekly(Engine::DateTime now) const { return IsTimeToRefresh(Weekly, now); }
    bool IsTimeToRefreshMonthly(Engine::DateTime now) const { return IsTimeToRefresh(Monthly, now); }

private:
    struct PeriodList {
        Gameplay::Quests::QuestList Quests;
        Framework::CryptoValues::Runtime::CDateTime TimeToRefresh;
    };

    PeriodList& List(QuestPeriod period) { return m_Lists[static_cast<std::size_t>(period)]; }
    const PeriodList& List(QuestPeriod period) const { return m_Lists[static_cast<std::size_t>(period)]; }

    std::array<PeriodList, 3> m_Lists;
    int m_Ids = 0;
};

class QuestUserDataLoader final : public SingleVersionLoader<QuestUserData> {};

} // namespace Quenwick::User::DataModules
