#pragma once

#include "game/monetisation/quests/goal.h"

#include <memory>
#include <vector>

namespace Quenwick::Gameplay::Quests {

class Quest;

enum class QuestStatus { None, Ready, Active, Done, Claimed };

class IQuestStatusUpdate {
public:
    virtual ~IQuestStatusUpdate() = default;

    virtual void QuestProgressed(Quest& /*quest*/) {}
    virtual void QuestFinished(Quest& quest) = 0;
};

/// The stored form of a quest.
struct QuestData {
    int ID = 0;
    Settings::Quests::QuestSettingsId SettingsId;
    QuestStatus Status = QuestStatus::None;
    std::vector<GoalData> Goals;

    void Fields(Engine::FieldList& fields);
};

/// A list of goals, which it owns. It is `Ready` until the last of them finishes, then `Done` until it is `Claimed`.
class Quest final : public Engine::Object, public IGoalStatusUpdate {
public:
    Quest() = default;
    /// A new quest, with one goal for each in its settings.
    Quest(Settings::Quests::QuestSettingsId questSettingsId, int id);

    /// Null if the settings of the quest or of one of its goals are missing, with the lines that say which and that
    /// the quest is left out.
    static std::shared_ptr<Quest> Restore(const QuestData& data);
    QuestData Store() const;

    /// Unique among the player's quests.
    int ID() const { return m_ID; }
    const Settings::Quests::QuestSettingsId& SettingsID() const { return m_SettingsId; }
    std::vector<Engine::Ref<Goal>> Goals() const { return {m_Goals.begin(), m_Goals.end()}; }

    QuestStatus Status() const { return m_Status; }
    bool IsDone() const { return m_Status == QuestStatus::Done; }
    bool IsClaimed() const { return m_Status == QuestStatus::Claimed; }
    void SetClaimed() { m_Status = QuestStatus::Claimed; }
    /// The mean of the goals' progress; 0 without goals.
    float GetProgress() const;

    /// Does nothing once the quest is done or claimed.
    void Activate(const Engine::Ref<IQuestStatusUpdate>& statusReceiver);
    void DeActivate();

private:
    void GoalProgressed() override;
    void GoalFinished() override;

    int m_ID = 0;
    Settings::Quests::QuestSettingsId m_SettingsId;
    QuestStatus m_Status = QuestStatus::None;
    std::vector<std::shared_ptr<Goal>> m_Goals;
    Engine::Ref<IQuestStatusUpdate> m_StatusReceiver;
};

/// A quest as the player's data keeps it. One that cannot be restored for want of its settings is left out of play,
/// but not out of the data: its record is written back as it was read, so that the quest returns, as it was, with
/// its settings.
struct StoredQuest {
    /// Null while the quest is left out.
    std::shared_ptr<Quest> Live;
    /// The record of a quest that is left out.
    Engine::Json Record;
    /// The quest's number, which its badge carries.
    int ID = 0;
    /// The GUID of its settings, also while it is left out.
    Engine::Guid SettingsKey;
};

using QuestList = std::vector<StoredQuest>;

} // namespace Quenwick::Gameplay::Quests

template <>
struct Engine::Codec<Quenwick::Gameplay::Quests::StoredQuest> {
    static void Read(Quenwick::Gameplay::Quests::StoredQuest& quest, const Json& json, const ReadContext& context);
    static Json Write(const Quenwick::Gameplay::Quests::StoredQuest& quest);
};
