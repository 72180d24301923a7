/*
 * Declares a goal that counts openings of the quests screen, and the settings that create it with
 * their count as its target.
 */
#pragma once

#include "framework/cryptovalues/masked_values.h"
#include "game/monetisation/quests/goal.h"

#include <memory>
#include <string>
#include <utility>

namespace Quenwick::Gameplay::Quests {

/// Open the quests screen so many times.
class GoalOpenQuestScreen final : public Goal {
public:
    GoalOpenQuestScreen(Settings::Quests::GoalSettingsId id, int itemCountGoal)
        : Goal(std::move(id)), m_ItemCountGoal(itemCountGoal) {}

    // Handles one message of the channel, and may finish the goal and so end its own subscription.
    void CollectItem();

    float GetProgress() const override;
    std::string GetProgressText() const override;
    std::string GetDescription() const override;

    void Fields(Engine::FieldList& fields) override;

private:
    void OnActivate() override;
    void OnDeActivate() override;

    // Stored with the goal, so a restored goal keeps the target it began with, even if `ItemCount`
    // in the settings has changed since.
    Framework::CryptoValues::Runtime::CInt32 m_ItemCountGoal;
    Framework::CryptoValues::Runtime::CInt32 m_ItemCount;
};

} // namespace Quenwick::Gameplay::Quests

namespace Quenwick::Settings::Quests {

/// Its description may show the count as "{0}".
class GoalOpenQuestScreenSettings final : public GoalSettings {
public:
    // The goal keeps `id`, by which it finds its description and is stored.
    std::shared_ptr<Gameplay::Quests::Goal> CreateGoal(const GoalSettingsId& id) const override;

    void Fields(Engine::FieldList& fields) override;

    Framework::CryptoValues::Runtime::CInt32 ItemCount;
};

} // namespace Quenwick::Settings::Quests
