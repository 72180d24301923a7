/*
 * Connects to an offerwall network, keeps content requested for one placement, and passes earned
 * credits to the game. Init starts the connection, and its success sets m_Placement, without which
 * IsReady refuses. Credits and the callback that wants them may come in either order: each is kept
 * until HandOverCredits finds a callback.
 */
#include "game/monetisation/offerwall/ad_offerwall_tap_joy.h"

#include "engine/core/globals.h"
#include "engine/runtime/saturating.h"
#include "game/monetisation/ads/ads_settings.h"
#include "outside/ads/offerwall.h"

#include <utility>

using namespace Engine;

namespace Orvalis::Game::Ads {
namespace {

constexpr const char* kPayerTag = "payer";

} // namespace

AdOfferwallTapJoy::AdOfferwallTapJoy(std::string type)
    : m_Type(std::move(type)), m_Network(&Installed<Outside::IOfferwall>()) {}

void AdOfferwallTapJoy::Init(Ref<IAdsService> adsService, Ref<AdsSettings> settings) {
    m_AdsService = std::move(adsService);
    m_AdsSettings = std::move(settings);
    if (!m_AdsService->AdsEnabled())
        return;
    // The handlers are added before Connect, so that even an immediate success reaches
    // OnConnectSucceeded.
    RegisterEvents();
    m_Network->Connect(m_AdsSettings->TapJoySDKKeyAndroid);
}

void AdOfferwallTapJoy::Show(const std::string& placement, const std::string& category) {
    if (const AdReadiness readiness = IsReady(placement); !readiness) {
        m_AdsService->FireAdImpressionEvent(AdType::Offerwall, placement, category, readiness.Status);
        return;
    }
    // Kept for OnContentShown, whose event brings a placement but no category.
    Category = category;
    // The network is given the default placement whatever the caller named; that name is used only
    // when a refusal is reported.
    m_Network->ShowContent(*m_Placement);
}

AdReadiness AdOfferwallTapJoy::IsReady(const std::string& /*placement*/) {
    if (!m_AdsService->OfferwallEnabled())
        return {AdStatus::NotEnabled};
    if (!m_Network->IsConnected())
        return {AdStatus::NoFill};
    if (!m_Placement)
        return {AdStatus::NotEnabled};
    return {m_Network->IsContentReady(*m_Placement) ? AdStatus::Ready : AdStatus::NoFill};
}

void AdOfferwallTapJoy::GetOfferwallCredits(CreditsAction getCreditsAction) {
    if (!m_Network->IsConnected())
        return;
    // Stored before the request, so that credits arriving at once find it. A second call before
    // any payout replaces the first callback, which then gets nothing.
    m_GetCreditsAction = std::move(getCreditsAction);
    m_Network->RequestCurrencyAmount();
    // Pays out credits that were earned while no callback was waiting. If the request has already
    // led to a payout, the count is zero and this is skipped.
    if (m_KeptCredits != 0)
        HandOverCredits();
}

void AdOfferwallTapJoy::SetUserIsPayer() {
    m_Network->AddUserTag(kPayerTag);
}

void AdOfferwallTapJoy::RegisterEvents() {
    m_Network->OnConnectSucceeded.Add({this, &AdOfferwallTapJoy::OnConnectSucceeded});
    m_Network->OnContentShown.Add({this, &AdOfferwallTapJoy::OnContentShown});
    m_Network->OnContentDismissed.Add({this, &AdOfferwallTapJoy::OnContentDismissed});
    m_Network->OnRewardRequested.Add({this, &AdOfferwallTapJoy::OnRewardRequested});
    m_Network->OnEarnedCurrency.Add({this, &AdOfferwallTapJoy::OnEarnedCurrency});
}

// Must mirror RegisterEvents: a handler added there but not removed here would leave the network
// holding a pointer to this object.
void AdOfferwallTapJoy::UnregisterEvents() {
    if (!m_Network)
        return;
    m_Network->OnConnectSucceeded.Remove({this, &AdOfferwallTapJoy::OnConnectSucceeded});
    m_Network->OnContentShown.Remove({this, &AdOfferwallTapJoy::OnContentShown});
    m_Network->OnContentDismissed.Remove({this, &AdOfferwallTapJoy::OnContentDismissed});
    m_Network->OnRewardRequested.Remove({this, &AdOfferwallTapJoy::OnRewardRequested});
    m_Network->OnEarnedCurrency.Remove({this, &AdOfferwallTapJoy::OnEarnedCurrency});
}

void AdOfferwallTapJoy::OnConnectSucceeded() {
    // The payer check precedes the request for content, so a tag that it sets is in place by then.
    m_AdsService->CheckPlayerIsPayerAndTag();
    m_Placement = m_AdsSettings->PlacementOfferWallDefault;
    m_Network->RequestContent(*m_Placement);
}

void AdOfferwallTapJoy::OnContentShown(const std::string& placement) {
    m_AdsService->FireAdImpressionEvent(AdType::Offerwall, placement, Category, AdStatus::Shown);
}

void AdOfferwallTapJoy::OnContentDismissed(const std::string& /*placement*/) {
    // Asks for the next content as soon as the wall closes, because IsReady needs content that is
    // ready.
    if (m_Placement)
        m_Network->RequestContent(*m_Placement);
}

void AdOfferwallTapJoy::OnRewardRequested(const std::string& /*placement*/, Outside::OfferwallActionRequest& request,
                                          const std::string& /*itemId*/, int /*quantity*/) {
    // Only marks the request as completed. Credits reach the game through OnEarnedCurrency.
    request.Completed = true;
}

void AdOfferwallTapJoy::OnEarnedCurrency(const std::string& /*currencyName*/, int amount) {
    // With 50 credits kept, earning 30 makes 80. A sum too large for an int stops at the limit
    // instead of overflowing.
    m_KeptCredits = SaturatingAdd(m_KeptCredits, amount);
    HandOverCredits();
}

void AdOfferwallTapJoy::HandOverCredits() {
    if (!m_GetCreditsAction)
        return;
    // The count is cleared before the calls below, so an event raised during them cannot pay the
    // same credits twice. With 80 kept, 80 are spent at the network and 80 go to the callback.
    const int credits = std::exchange(m_KeptCredits, 0);
    m_Network->SpendCurrency(credits);
    // The member is emptied before the callback runs, so each callback is used once and may itself
    // call GetOfferwallCredits to wait for more.
    std::exchange(m_GetCreditsAction, nullptr)(credits, 0);
}

} // namespace Orvalis::Game::Ads
