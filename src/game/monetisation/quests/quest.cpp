#include "game/monetisation/quests/quest.h"

#include "engine/serialization/codecs.h"

#include <algorithm>
#include <utility>

using namespace Engine;
using namespace Quenwick::Gameplay::Quests;
using namespace Quenwick::Settings::Quests;

namespace Quenwick::Gameplay::Quests {

void QuestData::Fields(FieldList& fields) {
    fields.Add("m_ID", ID);
    fields.Add("m_SettingsId", SettingsId);
    fields.Add("m_Status", Status);
    fields.Add("m_GoalData", Goals);
}

Quest::Quest(QuestSettingsId questSettingsId, int id)
    : m_ID(id), m_SettingsId(std::move(questSettingsId)), m_Status(QuestStatus::Ready) {
    for (const Ref<GoalSettings>& goal : m_SettingsId.GetSettings()->Goals->Children())
        m_Goals.push_back(goal->CreateGoal({m_SettingsId, goal->GetGuid()}));
}

std::shared_ptr<Quest> Quest::Restore(const QuestData& data) {
    if (!data.SettingsId.IsValid())
        return nullptr;

    auto quest = std::make_shared<Quest>();
    quest->m_ID = data.ID;
    quest->m_SettingsId = data.SettingsId;
    quest->m_Status = data.Status;
    for (const GoalData& stored : data.Goals) {
        std::shared_ptr<Goal> goal = stored.Restore();
        if (!goal)
            return nullptr;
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
    return m_Goals.empty() ? 0 : sum / static_cast<float>(m_Goals.size());
}

void Quest::Activate(const Ref<IQuestStatusUpdate>& statusReceiver) {
    if (IsDone() || IsClaimed())
        return;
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
    if (IsDone() || !std::ranges::all_of(m_Goals, &Goal::IsFinished))
        return;
    m_Status = QuestStatus::Done;
    if (m_StatusReceiver)
        m_StatusReceiver->QuestFinished(*this);
}

} // namespace Quenwick::Gameplay::Quests

void Codec<QuestList>::Read(QuestList& quests, const Json& json, const ReadContext& context) {
    std::vector<QuestData> stored;
    ReadValue(stored, json, context);
    quests.clear();
    for (const QuestData& data : stored) {
        if (std::shared_ptr<Quest> quest = Quest::Restore(data))
            quests.push_back(std::move(quest));
    }
}

Json Codec<QuestList>::Write(const QuestList& quests) {
    Json json = Json::MakeArray();
    for (const auto& quest : quests)
        json.Append(WriteValue(quest->Store()));
    return json;
}
