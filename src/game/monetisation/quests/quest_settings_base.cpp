/*
 * Serializes the settings of goals and finds a goal's collection by way of its quest.
 */
#include "game/monetisation/quests/quest_settings_base.h"

#include "engine/serialization/codecs.h"

using namespace Engine;

namespace Quenwick::Settings::Quests {

void GoalSettings::Fields(FieldList& fields) {
    SettingObject::Fields(fields);
    fields.Add("Description", Description);
}

void QuestSettingsBase::OnInitialize() {
    Goals = ConstructSettings<GoalSettingsCollection>("Goals");
}

Ref<ISettingsCollection> GoalSettingsId::GetCollection() const {
    const Ref<QuestSettingsBase> quest = m_QuestId.GetSettings();
    // Without its quest's settings a goal has no collection to be found in, so it goes missing
    // together with the quest.
    return quest ? quest->Goals : nullptr;
}

void GoalSettingsId::ExtraFields(FieldList& fields) {
    fields.Add("m_QuestId", m_QuestId);
}

} // namespace Quenwick::Settings::Quests
