/*
 * Stores quests in one list per period, together with the date of the next refresh. Each entry
 * holds the live quest, if there is one, and beside it the quest's number and settings key, so
 * that entries without a live quest can still be listed and matched. Changes to a list or a date
 * mark the module dirty.
 */
#include "game/data/modules/quest_user_data.h"

#include "engine/serialization/codecs.h"

#include <algorithm>

using namespace Engine;

namespace Quenwick::User::DataModules {

void QuestUserData::AddQuest(QuestPeriod period, std::shared_ptr<Quest> quest) {
    // Both values are read before the move below, which leaves quest null.
    const int id = quest->ID();
    const Guid key = quest->SettingsID().GetID();
    List(period).Quests.push_back({std::move(quest), {}, id, key});
    MarkAsDirty();
}

QuestUserData::Quests QuestUserData::GetQuests(QuestPeriod period) const {
    Quests quests;
    for (const auto& stored : List(period).Quests) {
        if (stored.Live)
            quests.emplace_back(stored.Live);
    }
    return quests;
}

std::vector<int> QuestUserData::GetLeftOutIds(QuestPeriod period) const {
    std::vector<int> ids;
    for (const auto& stored : List(period).Quests) {
        if (!stored.Live)
            ids.push_back(stored.ID);
    }
    return ids;
}

bool QuestUserData::HasQuestOf(QuestPeriod period, const Guid& settingsKey) const {
    return std::ranges::any_of(List(period).Quests,
                               [&](const auto& stored) { return stored.SettingsKey == settingsKey; });
}

void QuestUserData::RemoveAllQuests(QuestPeriod period) {
    List(period).Quests.clear();
    MarkAsDirty();
}

void QuestUserData::SetTimeToRefresh(QuestPeriod period, DateTime date) {
    List(period).TimeToRefresh = date;
    MarkAsDirty();
}

int QuestUserData::GetNewID() {
    constexpr int kLastID = 2'147'483'637;
    // After 2147483637 comes 0, then 1. Comparing with >= also brings a larger loaded value back
    // to 0, so the addition cannot overflow.
    m_Ids = m_Ids >= kLastID ? 0 : m_Ids + 1;
    return m_Ids;
}

void QuestUserData::Fields(FieldList& fields) {
    // The array of periods is written as separate fields, one list and one date for each.
    fields.Add("m_DailyQuests", List(Daily).Quests);
    fields.Add("m_WeeklyQuests", List(Weekly).Quests);
    fields.Add("m_MonthlyQuests", List(Monthly).Quests);
    fields.Add("m_Ids", m_Ids);
    fields.Add("m_TimeToRefreshDaily", List(Daily).TimeToRefresh);
    fields.Add("m_TimeToRefreshWeekly", List(Weekly).TimeToRefresh);
    fields.Add("m_TimeToRefreshMonthly", List(Monthly).TimeToRefresh);
}

} // namespace Quenwick::User::DataModules
