/*
 * Serializes the settings of quests and their periods, each class adding its fields after those of
 * its base, and gives the root its daily, weekly and monthly collections.
 */
#include "game/monetisation/quests/quest_settings.h"

#include "engine/render/textures/sprite.h"
#include "engine/serialization/codecs.h"

using namespace Engine;

namespace Quenwick::Settings::Quests {

void QuestSettings::Fields(FieldList& fields) {
    QuestSettingsBase::Fields(fields);
    fields.Add("ExampleReward", ExampleReward);
    fields.Add("ExampleRewardIcon", ExampleRewardIcon);
}

void PeriodQuestSettingsCollection::Fields(FieldList& fields) {
    SettingsCollection::Fields(fields);
    // `QuestSystem::Initialize` copies this to address the badges of its period.
    fields.Add("MiniNotificationId", MiniNotificationId);
}

void FixedPeriodQuestSettingsCollection::Fields(FieldList& fields) {
    PeriodQuestSettingsCollection::Fields(fields);
    fields.Add("m_Duration", m_Duration);
}

void QuestSettingsCollection::OnInitialize() {
    // The `FindSettings` of each quest system reads one of these members, so this has to run
    // before those systems are initialized.
    DailyQuests = ConstructSettings<DailyQuestSettingsCollection>("DailyQuests");
    WeeklyQuests = ConstructSettings<WeeklyQuestSettingsCollection>("WeeklyQuests");
    MonthlyQuests = ConstructSettings<MonthlyQuestSettingsCollection>("MonthlyQuests");
}

} // namespace Quenwick::Settings::Quests
