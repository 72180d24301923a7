/*
 * Puts one service in front of interstitials, rewarded videos, banners and offerwalls, and raises
 * the impression event for them. Initialize has to come before InitAsync, since Init reads the
 * user's id from m_IdService; Init then starts the network and makes the enabled units. The
 * callbacks of a rewarded video are stored here and run by OnUpdate once their flags are set, so
 * they need a regular update to arrive. DeInitialize lets go of the network and of the callbacks
 * still waiting.
 */
#include "game/monetisation/ads/ads_service.h"

#include "framework/core/dependencies/locator.h"
#include "framework/core/services/id_service.h"
#include "game/monetisation/ads/ad_units.h"
#include "game/monetisation/ads/ads_settings.h"
#include "game/monetisation/ads/i_ads_sdk_implementation.h"

#include <algorithm>
#include <utility>

using namespace Engine;
using namespace Framework::Core;

namespace Orvalis::Game::Ads {

// The switches read m_AdsSettings because the parameter has been moved from by then. Members are
// initialised in the order of their declaration, so m_AdsSettings has to be declared before them.
AdsService::AdsService(std::shared_ptr<IAdsSDKImplementation> implementation, Ref<AdsSettings> settings,
                       OfferwallTable offerwalls)
    : m_AdsSettings(std::move(settings)),
      m_AdsEnabled(m_AdsSettings->AdsEnabled),
      m_InterstitialsEnabled(m_AdsSettings->InterstitialsEnabled),
      m_RewardedVideoEnabled(m_AdsSettings->RewardedVideoEnabled),
      m_BannerEnabled(m_AdsSettings->BannerEnabled),
      m_OfferwallEnabled(m_AdsSettings->OfferwallEnabled),
      m_AdsSDKImplementation(std::move(implementation)),
      m_AdditionalOfferwalls(std::move(offerwalls)) {}

void AdsService::Initialize(Ref<IContext> context) {
    m_IdService = context->Locator()->Get<IIdService>();
    m_IdService->VelmorIdChangedEvent().Add({this, &AdsService::OnVelmorIdChanged});
}

Task<bool> AdsService::InitAsync(bool playerIsPayer) {
    // Only remembered here; CheckPlayerIsPayerAndTag passes it on.
    m_isPayer = playerIsPayer;
    Init();
    co_return true;
}

void AdsService::Init() {
    // A second call must not make a second set of units, which would register for the same events.
    if (m_Initialized)
        return;
    // Comes before the units, whose constructors may already ask the network for ads.
    Network().Initialize(m_AdsSettings->AppKeyAndroid, m_IdService->VelmorId(), m_AdsSettings->DebugMode);
    if (InterstitialsEnabled())
        m_Interstitial = std::make_shared<AdInterstitial>(this, m_AdsSDKImplementation);
    if (RewardedVideoEnabled())
        m_RewardedVideo = std::make_shared<AdRewardedVideo>(this, m_AdsSDKImplementation);
    if (OfferwallEnabled()) {
        // The exchange empties the table, so each offerwall is taken over once. It is listed in
        // m_Offerwalls before its Init receives the service, so a lookup made from there finds it.
        for (const auto& [type, offerwall] : std::exchange(m_AdditionalOfferwalls, {})) {
            m_Offerwalls.emplace_back(type, offerwall);
            offerwall->Init(this, m_AdsSettings);
        }
    }
    m_Initialized = true;
}

void AdsService::DeInitialize() {
    // Done before the network is released, because OnVelmorIdChanged uses it. The exchange makes a
    // second DeInitialize skip this step.
    if (const auto idService = std::exchange(m_IdService, nullptr))
        idService->VelmorIdChangedEvent().Remove({this, &AdsService::OnVelmorIdChanged});
    if (const auto network = std::exchange(m_AdsSDKImplementation, nullptr))
        network->DeInitialize();
    // Callbacks that still wait are dropped, not run.
    m_RewardedAction = nullptr;
    m_RewardedFailAction = nullptr;
    m_RewardedUserCancelAction = nullptr;
    m_InterstitialClosedAction = nullptr;
    m_RefusedCancelActions.clear();
}

void AdsService::OnUpdate() {
    if (!m_Initialized || !m_AdsEnabled)
        return;
    // The list is emptied before its actions run. One that starts another show and is refused
    // again then adds to a fresh list for the next update, instead of changing the one being
    // walked.
    for (const Action& cancelAction : std::exchange(m_RefusedCancelActions, {}))
        cancelAction();
    // Handled before the close below, which clears m_RewardedAction: if both flags are set in one
    // update, the reward is still paid. The action is taken out as it runs, so it is paid once.
    if (m_DispatchRewardedAction.exchange(false))
        std::exchange(m_RewardedAction, nullptr)();
    if (m_DispatchFailAction.exchange(false))
        m_RewardedFailAction();
    if (m_RewardedVideoClosed.exchange(false)) {
        m_RewardedAction = nullptr;
        m_RewardedUserCancelAction();
    }
    if (std::exchange(m_InterstitialClosed, false))
        m_InterstitialClosedAction();
}

void AdsService::ApplicationPause(bool pause) {
    Network().OnApplicationPause(pause);
}

void AdsService::FireAdImpressionEvent(AdType adType, const std::string& placement, const std::string& category,
                                       AdStatus status) {
    AdImpressionEvent.Raise(adType, placement, category, status);
}

AdReadiness AdsService::IsInterstitialReady(const std::string& placement) {
    // The unit is missing until Init has made it, and stays missing if interstitials were off at
    // that time.
    return InterstitialsEnabled() && m_Interstitial ? m_Interstitial->IsReady(placement) : Unavailable();
}

void AdsService::ShowInterstitial(const std::string& placement, const std::string& category) {
    if (InterstitialsEnabled() && m_Interstitial)
        m_Interstitial->Show(placement, category);
}

AdReadiness AdsService::IsRewardedVideoReady(const std::string& placement) {
    return m_RewardedVideo ? m_RewardedVideo->IsReady(placement) : Unavailable();
}

void AdsService::ShowRewarded(const std::string& placement, const std::string& category, Action rewardedAction,
                              Action failAction, Action userCancelAction) {
    if (!m_RewardedVideo)
        return;
    // The network shows one video at a time, and the one under way keeps its callbacks. This one is refused, as if none
    // were to be had; but a failure pays, so it ends as a video closed before its reward.
    if (m_RewardedVideo->IsShowing()) {
        const AdReadiness ready = m_RewardedVideo->IsReady(placement);
        // A refused show is not recorded as Ready: that answer becomes NoFill, while another, such
        // as Capped, is kept.
        FireAdImpressionEvent(AdType::RewardedVideo, placement, category, ready ? AdStatus::NoFill : ready.Status);
        // Queued for OnUpdate, so the caller's action does not run inside its own call.
        m_RefusedCancelActions.push_back(std::move(userCancelAction));
        return;
    }
    m_RewardedAction = std::move(rewardedAction);
    m_RewardedFailAction = std::move(failAction);
    m_RewardedUserCancelAction = std::move(userCancelAction);
    // Flags left over from the last show would make OnUpdate run the new callbacks for the old
    // result. They are reset before Show and not after it, because Show may call FailVideoAction
    // before it returns.
    m_DispatchRewardedAction = false;
    m_DispatchFailAction = false;
    m_RewardedVideoClosed = false;
    m_RewardedVideo->Show(placement, category, {this, &AdsService::RewardedVideoAction},
                          {this, &AdsService::FailVideoAction});
}

AdReadiness AdsService::IsOfferwallReady(const std::string& offerwallType) {
    IAdOfferwall* offerwall = FindOfferwall(offerwallType);
    return offerwall ? offerwall->IsReady({}) : Unavailable();
}

void AdsService::ShowOfferwall(const std::string& offerwallType, const std::string& category) {
    // An unknown type is ignored.
    if (IAdOfferwall* offerwall = FindOfferwall(offerwallType))
        offerwall->Show(m_AdsSettings->PlacementOfferWallDefault, category);
}

void AdsService::GetOfferwallCredits(CreditsAction getCreditsAction) {
    // The same action goes to each listed offerwall, so the caller may hear from several.
    for (const auto& [type, offerwall] : m_Offerwalls)
        offerwall->GetOfferwallCredits(getCreditsAction);
}

void AdsService::CheckPlayerIsPayerAndTag() {
    if (m_isPayer)
        SetUserIsPayer();
}

void AdsService::SetUserIsPayer() {
    Network().SetUserIsPayer();
    for (const auto& [type, offerwall] : m_Offerwalls)
        offerwall->SetUserIsPayer();
}

void AdsService::ShowBanner() {
    // The banner's constructor requests the ad. On a repeated call the new banner is made before
    // m_Banner lets go of the old one.
    if (BannerEnabled())
        m_Banner = std::make_shared<AdBanner>(this, m_AdsSDKImplementation);
}

void AdsService::RegisterBannerSizeListener(Ref<IBannerSizeListener> sizeListener, bool refreshImmediately) {
    m_BanerResizers.push_back(sizeListener);
    // Tells a listener that comes after the banner has loaded the present height, without waiting
    // for the next change.
    if (refreshImmediately)
        sizeListener->ProcessBannerHeight(m_BannerHeight);
}

void AdsService::UnregisterBannerSizeListener(Ref<IBannerSizeListener> sizeListener) {
    // Takes off the first match only, so a listener registered twice has to be unregistered twice.
    if (const auto found = std::ranges::find(m_BanerResizers, sizeListener); found != m_BanerResizers.end())
        m_BanerResizers.erase(found);
}

void AdsService::RefreshCanvas(float shiftYBottom) {
    m_BannerHeight = shiftYBottom;
    // Walks a copy, because a listener may register or unregister during the call and so change
    // the vector. Such a change counts from the next refresh on.
    for (const auto& listener : std::vector(m_BanerResizers)) {
        if (listener)
            listener->ProcessBannerHeight(m_BannerHeight);
    }
}

void AdsService::OnVelmorIdChanged(const std::string&, const std::string& newId) {
    Network().SetUserId(newId);
}

IAdsSDKImplementation& AdsService::Network() const {
    return *Ref(m_AdsSDKImplementation);
}

AdReadiness AdsService::Unavailable() const {
    // Before Init has finished a missing unit says nothing about the switches, so the answer is
    // NoFill; afterwards it means that the kind is off.
    return {m_Initialized ? AdStatus::NotEnabled : AdStatus::NoFill};
}

// The pointer does not own the offerwall, which m_Offerwalls keeps alive; null means that no entry
// has exactly this name.
IAdOfferwall* AdsService::FindOfferwall(const std::string& offerwallType) const {
    const auto found = std::ranges::find(m_Offerwalls, offerwallType, &OfferwallTable::value_type::first);
    return found == m_Offerwalls.end() ? nullptr : found->second.get();
}

} // namespace Orvalis::Game::Ads
