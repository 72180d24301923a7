#pragma once

#include "framework/localization/localized_term_id.h"
#include "framework/settings/settings_id.h"

#include <memory>
#include <utility>

namespace Quenwick::Gameplay::Quests {
class Goal;
}

namespace Quenwick::Settings::Quests {

class GoalSettingsId;

/// The settings of one goal. Each kind of goal has a subclass.
class GoalSettings : public SettingObject {
public:
    /// A goal of this kind, without progress.
    virtual std::shared_ptr<Gameplay::Quests::Goal> CreateGoal(const GoalSettingsId& id) const = 0;

    void Fields(Engine::FieldList& fields) override;

    Framework::Localization::LocalizedTermId Description;
};

class GoalSettingsCollection final : public SettingsCollection<GoalSettings> {};

/// The settings of one quest. Its goals lie in its child "Goals".
class QuestSettingsBase : public SettingsCollection<> {
public:
    Engine::Ref<GoalSettingsCollection> Goals;

protected:
    void OnInitialize() override;
};

/// The root of all quest settings.
class QuestSettingsCollectionBase : public SettingsCollection<> {};

class QuestSettingsId : public SettingsIDOf<QuestSettingsBase, QuestSettingsCollectionBase, Lookup::Descendants> {
public:
    using SettingsIDOf::SettingsIDOf;
};

/// A goal is looked up among those of its own quest, whose ID is stored with it.
class GoalSettingsId : public SettingsID<GoalSettings> {
public:
    GoalSettingsId() = default;
    GoalSettingsId(QuestSettingsId questId, const Engine::Guid& id) : SettingsID(id), m_QuestId(std::move(questId)) {}

protected:
    Engine::Ref<ISettingsCollection> GetCollection() const override;
    void ExtraFields(Engine::FieldList& fields) override;

private:
    QuestSettingsId m_QuestId;
};

} // namespace Quenwick::Settings::Quests
