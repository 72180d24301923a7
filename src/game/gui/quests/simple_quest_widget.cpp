/*
 * Shows a quest as a row with its progress, its reward and two ways to claim. SetQuest stores the
 * quest, OnShow draws it, and the buttons lead to ClaimReward, either directly or after a rewarded
 * video. ShowReward is the one step a subclass replaces, as the row with several reward widgets
 * does.
 */
#include "game/gui/quests/simple_quest_widget.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "framework/core/extensions/ui_extensions.h"
#include "game/gui/dialogs/ok_dialog_screen.h"
#include "game/gui/widgets/currency_widget.h"
#include "game/monetisation/ads/i_ads_service.h"
#include "game/monetisation/quests/quest_system.h"

#include <fmt/format.h>

#include <cstdint>
#include <utility>

using namespace Engine;
using namespace Framework::Core;
using Quenwick::Settings::Quests::QuestSettings;

namespace Gui::Widgets {

void SimpleQuestWidget::Fields(FieldList& fields) {
    fields.Add("m_Description", m_Description);
    fields.Add("m_ProgressText", m_ProgressText);
    fields.Add("m_ProgressBar", m_ProgressBar);
    fields.Add("m_ClaimButton", m_ClaimButton);
    fields.Add("m_ClaimRewardButton", m_ClaimRewardButton);
    fields.Add("m_CompletedOverlay", m_CompletedOverlay);
    fields.Add("m_RewardValue", m_RewardValue);
}

void SimpleQuestWidget::Initialize(Ref<IContext> context) {
    m_AdsService = context->Locator()->Get<Orvalis::Game::Ads::IAdsService>();
    UIExtensions::AddListener(m_ClaimButton, {this, &SimpleQuestWidget::ClaimOnce});
    UIExtensions::AddListener(m_ClaimRewardButton, {this, &SimpleQuestWidget::RequestVideo});
}

void SimpleQuestWidget::SetQuest(Ref<Quest> quest, Ref<QuestSystem> questSystem) {
    m_Quest = std::move(quest);
    m_QuestSystem = std::move(questSystem);
    // The quest is kept even after this error: OnShow then uses the first goal, or leaves both
    // texts alone if there is none.
    if (m_Quest->Goals().size() != 1)
        LogError("More goals in simple quests not supported!!!");
}

Task<> SimpleQuestWidget::ClaimReward(bool isDoubleReward) {
    // Done before the wait, so that the player cannot click a second claim while the first is
    // still running.
    ShowClaimButtons(false);
    const std::int64_t reward = co_await m_QuestSystem->ClaimReward(m_Quest, isDoubleReward);
    // A refused claim shows no message, but the row is hidden below all the same.
    if (reward != QuestSystem::kRefused)
        ShowMessage(fmt::format("Your reward is: {}", reward));
    GetGameObject()->SetActive(false);
}

void SimpleQuestWidget::ShowReward(const QuestSettings& settings) {
    m_RewardValue->SetText(static_cast<float>(settings.ExampleReward), 1);
}

void SimpleQuestWidget::OnShow(bool /*isOnTop*/) {
    // A row that has not been given a quest keeps its look from the template.
    if (!m_Quest)
        return;
    m_ProgressBar->SetValue(m_Quest->GetProgress());
    if (const auto goals = m_Quest->Goals(); !goals.empty()) {
        m_ProgressText->SetText(goals.front()->GetProgressText());
        m_Description->SetText(goals.front()->GetDescription());
    }
    // Both buttons follow the quest's state at the time of showing; progress made later appears at
    // the next show.
    ShowClaimButtons(m_Quest->IsDone());
    // The result is dereferenced at once, so the quest's settings must be of the QuestSettings
    // type.
    ShowReward(*m_Quest->SettingsID().GetSettings().As<QuestSettings>());
}

void SimpleQuestWidget::RequestVideo() {
    // Nothing is claimed here. The doubled claim starts from the ClaimTwice callback, while
    // OnVideoFailed only shows a message and leaves the claim buttons as they are.
    m_AdsService->ShowRewarded("", "", {this, &SimpleQuestWidget::ClaimTwice},
                               {this, &SimpleQuestWidget::OnVideoFailed}, nullptr);
}

void SimpleQuestWidget::ShowClaimButtons(bool show) {
    m_ClaimButton->GetGameObject()->SetActive(show);
    m_ClaimRewardButton->GetGameObject()->SetActive(show);
}

void SimpleQuestWidget::ShowMessage(std::string text) {
    // Added on top, so the dialog opens over the screen that holds the row.
    m_WidgetProvider->GetScreenHolder()->Show(Screens::OkDialogScreen::ID, std::move(text), /*addOnTop=*/true);
}

void MultiRewardsQuestWidget::Fields(FieldList& fields) {
    // The inherited OnShow and Initialize still use the base fields, so these must be registered
    // too.
    SimpleQuestWidget::Fields(fields);
    fields.Add("m_RewardValues", m_RewardValues);
}

void MultiRewardsQuestWidget::ShowReward(const QuestSettings& settings) {
    // Replaces the base version without calling it, so m_RewardValue is not written here. Every
    // widget in the list gets the same amount and icon.
    for (const Ref<CurrencyWidget>& reward : m_RewardValues) {
        reward->SetAmount(static_cast<float>(settings.ExampleReward));
        reward->SetIcon(settings.ExampleRewardIcon);
    }
}

} // namespace Gui::Widgets
