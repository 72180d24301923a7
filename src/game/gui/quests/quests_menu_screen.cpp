/*
 * Runs the quest screen with its daily, weekly and monthly tabs. The tab buttons all lead to
 * ShowTab, which shows one list and restyles the buttons, while RefreshCountdowns rewrites the
 * time left on all tabs at start, on showing and on each update. Showing the screen also publishes
 * a message, and clean-up saves the user.
 */
#include "game/gui/quests/quests_menu_screen.h"

#include "engine/core/enum_names.h"
#include "engine/render/textures/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "framework/core/extensions/ui_extensions.h"
#include "framework/core/time/time_extension.h"
#include "game/channel_id.h"
#include "game/data/user/user.h"
#include "game/gui/quests/quest_list_widget.h"

#include <fmt/format.h>

#include <string>

using namespace Engine;
using namespace Framework::Core;

namespace Gui::Screens {
namespace {

std::string CountdownText(TimeSpan remaining) {
    // Exactly zero still counts as time remaining; only a refresh moment already past gives the
    // fixed text.
    if (remaining < TimeSpan())
        return "Refresh next session.";
    return "Refresh in " + Packages::Quenwick::Core::TimeExtension::ToReadableString(remaining);
}

} // namespace

void QuestsMenuScreen::Fields(FieldList& fields) {
    SlidingScreen::Fields(fields);
    // Bound by reference, so that the fields are registered on the members of m_Tabs themselves.
    // The names follow the order of the array: swapping its entries would put the weekly list
    // under the daily period.
    auto& [daily, weekly, monthly] = m_Tabs;
    fields.Add("m_DailyQuestsWidget", daily.List);
    fields.Add("m_WeeklyQuestsWidget", weekly.List);
    fields.Add("m_MonthlyQuestsWidget", monthly.List);
    fields.Add("m_DailyButton", daily.Button);
    fields.Add("m_WeeklyButton", weekly.Button);
    fields.Add("m_MonthlyButton", monthly.Button);
    fields.Add("m_ActiveButton", m_ActiveButton);
    fields.Add("m_NotActiveButton", m_NotActiveButton);
    fields.Add("m_DailyRemainingTime", daily.RemainingTime);
    fields.Add("m_WeeklyRemainingTime", weekly.RemainingTime);
    fields.Add("m_MonthlyRemainingTime", monthly.RemainingTime);
    fields.Add("m_Title", m_Title);
}

void QuestsMenuScreen::Initialize(Ref<IContext> context) {
    m_User = context->Locator()->Get<Quenwick::User::User>();
    m_ITimeService = context->Locator()->Get<ITimeService>();

    const auto& [daily, weekly, monthly] = m_Tabs;
    UIExtensions::AddListener(daily.Button, {this, &QuestsMenuScreen::ShowDailyQuests});
    UIExtensions::AddListener(weekly.Button, {this, &QuestsMenuScreen::ShowWeeklyQuests});
    UIExtensions::AddListener(monthly.Button, {this, &QuestsMenuScreen::ShowMonthlyQuests});
}

void QuestsMenuScreen::OnStart() {
    RefreshCountdowns();
    // The first tab is chosen here and not in OnShow, so showing the screen does not by itself
    // change the tab.
    ShowDailyQuests();
}

void QuestsMenuScreen::OnShow(bool /*isOnTop*/) {
    RefreshCountdowns();
    Messages::Publish(ChannelId::QUEST_OPEN_QUESTS_SCREEN);
}

void QuestsMenuScreen::OnCleanUp() {
    m_User->SaveOrLog();
}

void QuestsMenuScreen::ShowTab(QuestPeriod period) {
    for (const Tab& tab : m_Tabs) {
        // The periods in m_Tabs differ, so exactly one tab is chosen and the other two are
        // switched off in the same pass.
        const bool isChosen = tab.Period == period;
        tab.List->GetGameObject()->SetActive(isChosen);
        tab.Button->GetImage()->SetSprite(isChosen ? m_ActiveButton : m_NotActiveButton);
    }
    // The title is built from the enumerator's name, so Daily reads "Daily Quests" and renaming an
    // enumerator changes the text on screen.
    m_Title->SetText(fmt::format("{} Quests", EnumName(period)));
}

void QuestsMenuScreen::RefreshCountdowns() {
    // Read once, so that the three countdowns are measured from the same moment. A refresh due at
    // 18:00 leaves two and a half hours at 15:30.
    const DateTime now = m_ITimeService->Now();
    const auto quests = m_User->Data()->QuestUserData;
    for (const Tab& tab : m_Tabs)
        tab.RemainingTime->SetText(CountdownText(quests->GetTimeToRefresh(tab.Period) - now));
}

} // namespace Gui::Screens
