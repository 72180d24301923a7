/*
 * Ties the credit count to the command queue: one command asks for new credits, the condition
 * reads the stored count, and another command shows the reward screen.
 */
#include "game/monetisation/offerwall/offerwall_commands.h"

#include "engine/core/type_name.h"
#include "game/gui/offers/offerwall_reward_screen.h"
#include "game/monetisation/offerwall/ads_offerwall_credits_service.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Framework::Core;
using Gui::Screens::OfferwallRewardScreen;

namespace Orvalis::Game::Ads {

void ConditionOfferwallCredits::SetContexts(const Ref<ILocator>& locator) {
    m_AdsOfferwallCreditsService = locator->Get<IAdsOfferwallCreditsService>();
}

// Reads the count afresh at each call, so it stays true until the service's count is back at 0.
bool ConditionOfferwallCredits::IsTrue() const {
    return m_AdsOfferwallCreditsService->GetOfferwallCredits() > 0;
}

void CheckOfferwallCreditsCommand::OnSetContexts(const Ref<ILocator>& locator) {
    m_AdsOfferwallCreditsService = locator->Get<IAdsOfferwallCreditsService>();
}

void CheckOfferwallCreditsCommand::OnExecute() {
    m_AdsOfferwallCreditsService->CheckOfferWallCredits();
    // The answer comes to the service by callback, so the count may still be the old one when the
    // next command starts.
    Finish();
}

std::string ShowOfferwallRewardCommand::ToString() const {
    return fmt::format("{} - {}", Command::ToString(), TypeName<OfferwallRewardScreen>());
}

void ShowOfferwallRewardCommand::OnSetContexts(const Ref<ILocator>& locator) {
    m_ScreenHolder = locator->Get<Framework::Screens::Core::IScreenHolder>();
}

Task<> ShowOfferwallRewardCommand::ShowReward() {
    // Waiting for the hide keeps the command unfinished while the dialog is open.
    co_await m_ScreenHolder->Show(OfferwallRewardScreen::ID, /*addOnTop=*/true).WaitForHide();
}

} // namespace Orvalis::Game::Ads
