/*
 * Shows the offerwall credits held by the credits service and, on the button press, tells that
 * service they were consumed before closing. Initialize must come first, since both steps use the
 * service.
 */
#include "game/gui/offers/offerwall_reward_screen.h"

#include "engine/serialization/codecs.h"
#include "engine/ui/controls/button.h"
#include "framework/core/extensions/ui_extensions.h"
#include "game/monetisation/offerwall/ads_offerwall_credits_service.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Framework::Core;

namespace Gui::Screens {

void OfferwallRewardScreen::Fields(FieldList& fields) {
    ScreenView::Fields(fields);
    fields.Add("m_ConsumeButton", m_ConsumeButton);
    fields.Add("m_DescriptionText", m_DescriptionText);
}

void OfferwallRewardScreen::Initialize(Ref<IContext> context) {
    m_AdsOfferwallCreditsService = context->Locator()->Get<Orvalis::Game::Ads::IAdsOfferwallCreditsService>();
    UIExtensions::AddListener(m_ConsumeButton, {this, &OfferwallRewardScreen::ConsumeCredits});
}

void OfferwallRewardScreen::ConsumeCredits() {
    m_AdsOfferwallCreditsService->CreditsConsumed();
    CloseScreen();
}

// Not a coroutine: the text is set within the call itself, before the task is returned. The amount
// is read once per show, so 50 credits read as "you have earned 50 credits!" until the next one.
Task<> OfferwallRewardScreen::OnSetupBeforeShow() {
    const int credits = m_AdsOfferwallCreditsService->GetOfferwallCredits();
    m_DescriptionText->SetText(fmt::format("Congratulations, you have earned {} credits!", credits));
    return {};
}

} // namespace Gui::Screens
