/*
 * Counts how often the quests screen is opened. While the goal is active, each message on the
 * channel runs `CollectItem`, which raises the count, reports it and finishes the goal at its
 * target. The finish leads through `Goal::Finished` to `OnDeActivate`, which ends the
 * subscription.
 */
#include "game/monetisation/quests/goal_open_quest_screen.h"

#include "engine/core/log.h"
#include "engine/runtime/saturating.h"
#include "engine/serialization/codecs.h"
#include "game/channel_id.h"

#include <fmt/format.h>

using namespace Engine;
using Framework::Core::Messages;

namespace Quenwick::Gameplay::Quests {

void GoalOpenQuestScreen::CollectItem() {
    m_ItemCount.Set(SaturatingAdd(m_ItemCount.Get(), 1));
    // Comes before the finish, so with a target of 3 the third opening reports progress first and
    // then the end.
    Progressed();
    if (m_ItemCount.Get() == m_ItemCountGoal.Get())
        Finished();
}

float GoalOpenQuestScreen::GetProgress() const {
    const int target = m_ItemCountGoal.Get();
    // The cast keeps the fraction: 1 of 4 gives 0.25, where integer division would give 0. A
    // target of zero or less gives 0 instead of a division by zero.
    return target > 0 ? static_cast<float>(m_ItemCount.Get()) / static_cast<float>(target) : 0;
}

std::string GoalOpenQuestScreen::GetProgressText() const {
    return fmt::format("{} / {}", m_ItemCount.Get(), m_ItemCountGoal.Get());
}

std::string GoalOpenQuestScreen::GetDescription() const {
    std::string translation = SettingsId().GetSettings()->Description.GetTranslation();
    try {
        return Format(translation, m_ItemCountGoal.Get());
    } catch (const FormatError&) {
        LogError("Goal description parsing failed {}", SettingsId().GetID().ToString());
        // A translation with a broken placeholder is shown unformatted, so one bad text does not
        // stop the caller.
        return translation;
    }
}

void GoalOpenQuestScreen::Fields(FieldList& fields) {
    Goal::Fields(fields);
    fields.Add("m_ItemCountGoal", m_ItemCountGoal);
    fields.Add("m_ItemCount", m_ItemCount);
}

void GoalOpenQuestScreen::OnActivate() {
    Messages::Subscribe(ChannelId::QUEST_OPEN_QUESTS_SCREEN, {this, &GoalOpenQuestScreen::CollectItem});
}

void GoalOpenQuestScreen::OnDeActivate() {
    Messages::Unsubscribe(ChannelId::QUEST_OPEN_QUESTS_SCREEN, {this, &GoalOpenQuestScreen::CollectItem});
}

} // namespace Quenwick::Gameplay::Quests

namespace Quenwick::Settings::Quests {

std::shared_ptr<Gameplay::Quests::Goal> GoalOpenQuestScreenSettings::CreateGoal(const GoalSettingsId& id) const {
    return std::make_shared<Gameplay::Quests::GoalOpenQuestScreen>(id, ItemCount.Get());
}

void GoalOpenQuestScreenSettings::Fields(FieldList& fields) {
    GoalSettings::Fields(fields);
    fields.Add("ItemCount", ItemCount);
}

} // namespace Quenwick::Settings::Quests
