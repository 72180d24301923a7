/*
 * Fills a list with one row for each quest of the system that the subclass finds. Before a showing
 * it creates the rows it lacks and hands each its quest, which the row draws in its own OnShow.
 */
#include "game/gui/quests/quest_list_widget.h"

#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"

#include <cstddef>
#include <iterator>

using namespace Engine;
using namespace Framework::Core;

namespace Gui::Widgets {

void QuestListWidget::Fields(FieldList& fields) {
    fields.Add("m_QuestPrefab", m_QuestPrefab);
    fields.Add("m_Root", m_Root);
}

void QuestListWidget::Initialize(Ref<IContext> context) {
    m_QuestSystem = FindSystem(*context->Locator());
    m_QuestPrefab->GetGameObject()->SetActive(false);
}

void QuestListWidget::CreateViews(int count) {
    // Existing rows are reused: with 3 rows and a count of 5, two are added.
    while (std::ssize(m_QuestWidgets) < count) {
        const Ref<SimpleQuestWidget> row = m_WidgetProvider->InstantiateWidget(m_QuestPrefab, m_Root);
        // The prefab was switched off in Initialize, so its copy is switched on here.
        row->GetGameObject()->SetActive(true);
        m_QuestWidgets.push_back(row);
    }
}

Task<> QuestListWidget::OnSetupBeforeShow() {
    const auto quests = m_QuestSystem->GetQuests();
    // Must come before the loop, which indexes m_QuestWidgets up to the number of quests.
    CreateViews(static_cast<int>(quests.size()));
    for (std::size_t i = 0; i < quests.size(); ++i)
        m_QuestWidgets[i]->SetQuest(quests[i], m_QuestSystem);
    return {};
}

} // namespace Gui::Widgets
