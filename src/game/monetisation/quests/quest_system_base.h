#pragma once

#include "game/monetisation/quests/quest.h"

#include <vector>

namespace Quenwick::Gameplay::Quests {

/// Runs a list of quests, which the player's data owns. A subclass fills the list and says, in `QuestFinished`, what
/// happens when one is done.
class QuestSystemBase : public Engine::Object, public IQuestStatusUpdate {
public:
    std::vector<Engine::Ref<Quest>> GetQuests() const { return m_Quests; }

    void ActivateQuests();
    void DeActivateQuests();

    /// Marks a done quest claimed. Any other is refused with an error line, and stays as it is.
    virtual bool ClaimReward(Quest& quest);

protected:
    std::vector<Engine::Ref<Quest>> m_Quests;
};

} // namespace Quenwick::Gameplay::Quests
