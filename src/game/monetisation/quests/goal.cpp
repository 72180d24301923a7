/*
 * Takes a goal from activation to its finish, and turns it into a stored record and back. Reports
 * go to the receiver given to `Activate`. The record pairs the compressed fields with the settings
 * ID, whose settings choose the subclass when the goal is restored.
 */
#include "game/monetisation/quests/goal.h"

#include "engine/serialization/codecs.h"
#include "framework/core/helpers/zip_helper.h"

using namespace Engine;
using namespace Framework::Utilities;

namespace Quenwick::Gameplay::Quests {

void Goal::Activate(const Ref<IGoalStatusUpdate>& statusReceiver) {
    m_StatusReceiver = statusReceiver;
    if (IsFinished())
        return;
    m_Status = GoalStatus::Active;
    OnActivate();
}

void Goal::Finished() {
    if (IsFinished())
        return;
    // Set before the receiver is told, because `Quest::GoalFinished` asks its goals for
    // `IsFinished` and would otherwise miss this one.
    m_Status = GoalStatus::Done;
    OnDeActivate();
    if (m_StatusReceiver)
        m_StatusReceiver->GoalFinished();
}

void Goal::Progressed() {
    if (m_StatusReceiver)
        m_StatusReceiver->GoalProgressed();
}

void Goal::Fields(FieldList& fields) {
    fields.Add("Status", m_Status);
}

GoalData GoalData::Of(const Goal& goal) {
    return {goal.SettingsId(), ZipHelper::Compress(ToJson(goal))};
}

std::shared_ptr<Goal> GoalData::Restore() const {
    const auto settings = SettingsId.GetSettings();
    if (!settings)
        return nullptr;
    std::shared_ptr<Goal> goal = settings->CreateGoal(SettingsId);
    FromJson(ZipHelper::Decompress(Data), *goal);
    return goal;
}

void GoalData::Fields(FieldList& fields) {
    fields.Add("SettingsId", SettingsId);
    fields.Add("Data", Data);
}

} // namespace Quenwick::Gameplay::Quests
