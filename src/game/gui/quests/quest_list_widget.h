#pragma once

#include "game/gui/quests/simple_quest_widget.h"
#include "game/monetisation/quests/quest_system.h"

#include <vector>

namespace Gui::Widgets {

/// One row for each quest of a quest system. Rows are made on first need, and matched to quests by position.
class QuestListWidget : public Framework::Screens::ScreenWidget, public Framework::Core::IInitializable<> {
public:
    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}

    /// Adds rows until there are that many.
    void CreateViews(int count);

    using Engine::Object::Select; // unrelated, but it would be hidden
    /// A list has nothing to do when its tab is chosen or left.
    void Select() {}
    void DeSelect() {}

protected:
    using QuestSystem = Quenwick::Gameplay::Quests::QuestSystem;

    virtual Engine::Ref<QuestSystem> FindSystem(const Framework::Core::ILocator& locator) const = 0;

private:
    Engine::Task<> OnSetupBeforeShow() override;

    /// A row that stays hidden, of which the others are copies.
    Engine::Ref<SimpleQuestWidget> m_QuestPrefab;
    Engine::Ref<Engine::Transform> m_Root;

    Engine::Ref<QuestSystem> m_QuestSystem;
    std::vector<Engine::Ref<SimpleQuestWidget>> m_QuestWidgets;
};

template <class TSystem>
class QuestListOf : public QuestListWidget {
    Engine::Ref<QuestSystem> FindSystem(const Framework::Core::ILocator& locator) const final {
        return locator.Get<TSystem>();
    }
};

class DailyQuestsWidget final : public QuestListOf<Quenwick::Gameplay::Quests::DailyQuestSystem> {};
class WeeklyQuestsWidget final : public QuestListOf<Quenwick::Gameplay::Quests::WeeklyQuestSystem> {};
class MonthlyQuestsWidget final : public QuestListOf<Quenwick::Gameplay::Quests::MonthlyQuestSystem> {};

} // namespace Gui::Widgets
