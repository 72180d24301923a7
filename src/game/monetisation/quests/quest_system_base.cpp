/*
 * Passes activation and deactivation on to the listed quests in list order, and lets a quest
 * become claimed only once it is done.
 */
#include "game/monetisation/quests/quest_system_base.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"

using namespace Engine;

namespace Quenwick::Gameplay::Quests {

void QuestSystemBase::ActivateQuests() {
    for (const Ref<Quest>& quest : m_Quests)
        quest->Activate(this);
}

void QuestSystemBase::DeActivateQuests() {
    for (const Ref<Quest>& quest : m_Quests) {
        if (quest)
            quest->DeActivate();
    }
}

bool QuestSystemBase::ClaimReward(Quest& quest) {
    if (!quest.IsDone()) {
        LogError("Claiming Quest {} which is not in Done state {}", quest.SettingsID().GetID().ToString(),
                 EnumName(quest.Status()));
        return false;
    }
    // Only the status changes here; an override that gives out a reward should heed the returned
    // bool.
    quest.SetClaimed();
    return true;
}

} // namespace Quenwick::Gameplay::Quests
