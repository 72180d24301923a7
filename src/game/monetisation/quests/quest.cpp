/*
 * Builds a quest from its settings or from stored data, follows its goals and writes it back. The
 * quest is the receiver of its goals: it passes their progress on, and reports its own finish once
 * the last of them is done. The codec at the end decides whether a record becomes a live quest or
 * stays as raw JSON.
 */
#include "game/monetisation/quests/quest.h"

#include "engine/serialization/codecs.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

using namespace Engine;
using namespace Quenwick::Gameplay::Quests;
using namespace Quenwick::Settings::Quests;
using Quenwick::Settings::LogLeftOut;

namespace Quenwick::Gameplay::Quests {
namespace {

constexpr const char* kLeftOutBy = "The quest list";

} // namespace

void QuestData::Fields(FieldList& fields) {
    // These names are the keys of the stored records, so renaming one would cut existing saves off
    // from the field.
    fields.Add("m_ID", ID);
    fields.Add("m_SettingsId", SettingsId);
    fields.Add("m_Status", Status);
    fields.Add("m_GoalData", Goals);
}

Quest::Quest(QuestSettingsId questSettingsId, int id)
    : m_ID(id), m_SettingsId(std::move(questSettingsId)), m_Status(QuestStatus::Ready) {
    // The settings must exist here. Each goal's ID joins the quest's ID to the goal's GUID, since
    // a goal is looked up within its quest.
    for (const Ref<GoalSettings>& goal : m_SettingsId.GetSettings()->Goals->Children())
        m_Goals.push_back(goal->CreateGoal({m_SettingsId, goal->GetGuid()}));
}

std::shared_ptr<Quest> Quest::Restore(const QuestData& data) {
    if (!data.SettingsId.IsValid()) {
        LogLeftOut(kLeftOutBy, "the quest", data.SettingsId);
        return nullptr;
    }

    auto quest = std::make_shared<Quest>();
    quest->m_ID = data.ID;
    quest->m_SettingsId = data.SettingsId;
    quest->m_Status = data.Status;
    for (const GoalData& stored : data.Goals) {
        std::shared_ptr<Goal> goal = stored.Restore();
        if (!goal) {
            LogLeftOut(kLeftOutBy, fmt::format("the quest {} for its goal", data.SettingsId.ToString()),
                       stored.SettingsId);
            // One missing goal rejects the whole quest, which could otherwise be finished with
            // fewer goals than it asks for.
            return nullptr;
        }
        quest->m_Goals.push_back(std::move(goal));
    }
    return quest;
}

QuestData Quest::Store() const {
    QuestData data{m_ID, m_SettingsId, m_Status, {}};
    for (const auto& goal : m_Goals)
        data.Goals.push_back(GoalData::Of(*goal));
    return data;
}

float Quest::GetProgress() const {
    float sum = 0;
    for (const auto& goal : m_Goals)
        sum += goal->GetProgress();
    // Two goals at 1 and 0.5 give 0.75.
    return m_Goals.empty() ? 0 : sum / static_cast<float>(m_Goals.size());
}

void Quest::Activate(const Ref<IQuestStatusUpdate>& statusReceiver) {
    if (IsDone() || IsClaimed())
        return;
    // Set before the goals start, so that a report made during activation is already passed on.
    m_StatusReceiver = statusReceiver;
    for (const auto& goal : m_Goals)
        goal->Activate(this);
}

void Quest::DeActivate() {
    for (const auto& goal : m_Goals)
        goal->DeActivate();
}

void Quest::GoalProgressed() {
    if (m_StatusReceiver)
        m_StatusReceiver->QuestProgressed(*this);
}

void Quest::GoalFinished() {
    // With two goals, the first finish changes nothing here and the second makes the quest `Done`.
    if (IsDone() || !std::ranges::all_of(m_Goals, &Goal::IsFinished))
        return;
    m_Status = QuestStatus::Done;
    if (m_StatusReceiver)
        m_StatusReceiver->QuestFinished(*this);
}

} // namespace Quenwick::Gameplay::Quests

void Codec<StoredQuest>::Read(StoredQuest& quest, const Json& json, const ReadContext& context) {
    QuestData data;
    ReadValue(data, json, context);
    // Taken from the data rather than from the quest, so that both are known even when `Restore`
    // returns null.
    quest.ID = data.ID;
    quest.SettingsKey = data.SettingsId.GetID();
    quest.Live = Quest::Restore(data);
    // A live quest is written from its present state, so its old record is dropped.
    quest.Record = quest.Live ? Json() : json;
}

Json Codec<StoredQuest>::Write(const StoredQuest& quest) {
    return quest.Live ? WriteValue(quest.Live->Store()) : quest.Record;
}
