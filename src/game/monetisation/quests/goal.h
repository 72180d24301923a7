#pragma once

#include "game/monetisation/quests/quest_settings_base.h"

#include <memory>
#include <string>
#include <utility>

namespace Quenwick::Gameplay::Quests {

enum class GoalStatus { None, Active, Done };

class IGoalStatusUpdate {
public:
    virtual ~IGoalStatusUpdate() = default;

    virtual void GoalProgressed() = 0;
    virtual void GoalFinished() = 0;
};

/// One thing that a quest asks for. A kind of goal listens between `OnActivate` and `OnDeActivate`, calls `Progressed`
/// at every step and `Finished` at its target, and adds its progress to `Fields`.
class Goal : public Engine::Object {
public:
    explicit Goal(Settings::Quests::GoalSettingsId id) : m_SettingsId(std::move(id)) {}

    const Settings::Quests::GoalSettingsId& SettingsId() const { return m_SettingsId; }
    GoalStatus Status() const { return m_Status; }
    bool IsFinished() const { return m_Status == GoalStatus::Done; }

    /// A finished goal stays silent.
    void Activate(const Engine::Ref<IGoalStatusUpdate>& statusReceiver);
    void DeActivate() { OnDeActivate(); }
    void Finished();

    /// From 0 to 1.
    virtual float GetProgress() const = 0;
    virtual std::string GetProgressText() const = 0;
    virtual std::string GetDescription() const = 0;

    void Fields(Engine::FieldList& fields) override;

protected:
    virtual void OnActivate() = 0;
    /// May come for a goal that is not active.
    virtual void OnDeActivate() = 0;

    /// Reports that a stored field has changed, which would otherwise not be saved.
    void Progressed();

private:
    Settings::Quests::GoalSettingsId m_SettingsId;
    GoalStatus m_Status = GoalStatus::None;
    Engine::Ref<IGoalStatusUpdate> m_StatusReceiver;
};

/// The stored form of a goal.
struct GoalData {
    Settings::Quests::GoalSettingsId SettingsId;
    /// The goal's fields, as compressed JSON.
    std::string Data;

    static GoalData Of(const Goal& goal);
    /// Null, with an error line, if the goal's settings are gone. What was stored wins over today's settings.
    std::shared_ptr<Goal> Restore() const;

    void Fields(Engine::FieldList& fields);
};

} // namespace Quenwick::Gameplay::Quests
