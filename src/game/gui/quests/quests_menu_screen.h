/*
 * Declares the quest screen, whose three tabs are entries of one array instead of separate sets of
 * members. The public Show methods choose an entry by its period, and the private hooks keep the
 * countdowns current and save at the end.
 */
#pragma once

#include "framework/core/services/time_service.h"
#include "framework/screens/text_helper.h"
#include "game/data/modules/quest_user_data.h"
#include "game/gui/sliding_screen.h"

#include <array>

namespace Engine {
class Button;
class Sprite;
} // namespace Engine

namespace Gui::Widgets {
class QuestListWidget;
}

namespace Quenwick::User {
class User;
}

namespace Gui::Screens {

/// The daily, weekly and monthly quests, on a tab each. Every showing counts toward the goals, and is saved on closing.
class QuestsMenuScreen final : public SlidingScreenView<QuestsMenuScreen>,
                               public Framework::Core::IInitializable<>,
                               public Framework::Core::IStarteable {
public:
    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}
    void OnStart() override;

    // Each button listener takes a method without arguments, so these three supply the period.
    void ShowDailyQuests() { ShowTab(QuestPeriod::Daily); }
    void ShowWeeklyQuests() { ShowTab(QuestPeriod::Weekly); }
    void ShowMonthlyQuests() { ShowTab(QuestPeriod::Monthly); }

private:
    using QuestPeriod = Quenwick::User::DataModules::QuestPeriod;

    struct Tab {
        // Comes first and is the only member without a default, so that the array below can build
        // a tab from its period alone.
        QuestPeriod Period;
        Engine::Ref<Widgets::QuestListWidget> List{};
        Engine::Ref<Engine::Button> Button{};
        Engine::Ref<Framework::Screens::TextHelper> RemainingTime{};
    };

    void OnShow(bool isOnTop) override;
    // Rewrites all three countdowns, including those of the tabs that are not chosen.
    void OnUpdate(float /*time*/, bool /*isTopScreen*/) override { RefreshCountdowns(); }
    void OnCleanUp() override;

    void ShowTab(QuestPeriod period);
    void RefreshCountdowns();

    // Fields and Initialize unpack this by position as daily, weekly, monthly, so the order must
    // stay.
    std::array<Tab, 3> m_Tabs{{{QuestPeriod::Daily}, {QuestPeriod::Weekly}, {QuestPeriod::Monthly}}};
    Engine::Ref<Engine::Sprite> m_ActiveButton;
    Engine::Ref<Engine::Sprite> m_NotActiveButton;
    Engine::Ref<Framework::Screens::TextHelper> m_Title;

    Engine::Ref<Quenwick::User::User> m_User;
    Engine::Ref<Framework::Core::ITimeService> m_ITimeService;
};

} // namespace Gui::Screens
