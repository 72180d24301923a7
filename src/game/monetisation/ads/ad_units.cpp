/*
 * Wraps interstitials, rewarded videos and banners around one network implementation. Each
 * constructor registers its handlers only if its kind of ad is enabled. Showing an interstitial or
 * a video reports an impression to the service, with the reason if nothing was ready. A video also
 * holds a reward and a failure action until EndShow clears both, and a banner turns the network's
 * load events into a height for the service.
 */
#include "game/monetisation/ads/ad_units.h"

#include "game/monetisation/ads/ads_service.h"
#include "game/monetisation/ads/i_ads_sdk_implementation.h"

#include <utility>

using namespace Engine;

namespace Orvalis::Game::Ads {

AdInterstitial::AdInterstitial(Ref<IAdsService> adsService, Ref<IAdsSDKImplementation> implementation)
    : m_AdsService(std::move(adsService)), m_SDKImplementation(std::move(implementation)) {
    if (!m_AdsService->InterstitialsEnabled())
        return;
    // Registered before the load, so that a notification raised during that call finds its
    // handler.
    RegisterEvents();
    m_SDKImplementation->LoadInterstitial();
}

AdReadiness AdInterstitial::IsReady(const std::string& placement) {
    return m_SDKImplementation->IsInterstitialReady(placement);
}

void AdInterstitial::RegisterEvents() {
    m_SDKImplementation->InterstitialAdReadyEvent.Add({this, &AdInterstitial::OnReady});
    m_SDKImplementation->InterstitialAdClosedEvent.Add({this, &AdInterstitial::OnClosed});
    m_SDKImplementation->InterstitialAdLoadFailedEvent.Add({this, &AdInterstitial::OnLoadFailed});
}

void AdInterstitial::UnregisterEvents() {
    // The destructor comes here too, even if the constructor returned before registering.
    if (!m_SDKImplementation)
        return;
    m_SDKImplementation->InterstitialAdReadyEvent.Remove({this, &AdInterstitial::OnReady});
    m_SDKImplementation->InterstitialAdClosedEvent.Remove({this, &AdInterstitial::OnClosed});
    m_SDKImplementation->InterstitialAdLoadFailedEvent.Remove({this, &AdInterstitial::OnLoadFailed});
}

void AdInterstitial::Show(const std::string& placement, const std::string& category) {
    const AdReadiness ready = IsReady(placement);
    if (ready) {
        Category = category;
        m_SDKImplementation->ShowInterstitial(placement);
    }
    // A ready ad is reported as Shown; otherwise the reason passes through, so Capped stays
    // Capped.
    const AdStatus status = ready ? AdStatus::Shown : ready.Status;
    m_AdsService->FireAdImpressionEvent(AdType::Interstitial, placement, category, status);
}

void AdInterstitial::OnClosed() {
    // The next ad is requested before the closed action runs.
    m_SDKImplementation->LoadInterstitial();
    m_AdClosedAction();
}

AdRewardedVideo::AdRewardedVideo(Ref<AdsService> adsService, Ref<IAdsSDKImplementation> implementation)
    : m_AdsService(std::move(adsService)), m_SDKImplementation(std::move(implementation)) {
    // Nothing is loaded here, unlike in the other two units.
    if (m_AdsService->RewardedVideoEnabled())
        RegisterEvents();
}

AdReadiness AdRewardedVideo::IsReady(const std::string& placement) {
    // The switch is checked before the network is asked, so a disabled kind answers NotEnabled
    // whatever the network holds.
    if (!m_AdsService->RewardedVideoEnabled())
        return {AdStatus::NotEnabled};
    return m_SDKImplementation->IsRewardedVideoReady(placement);
}

void AdRewardedVideo::RegisterEvents() {
    m_SDKImplementation->RewardedVideoAdRewardedEvent.Add({this, &AdRewardedVideo::OnRewarded});
    m_SDKImplementation->RewardedVideoAdClosedEvent.Add({this, &AdRewardedVideo::OnClosed});
    // Load and show failures share one handler, so either ends the show with the fail action.
    m_SDKImplementation->RewardedVideoAdLoadFailEvent.Add({this, &AdRewardedVideo::OnFailed});
    m_SDKImplementation->RewardedVideoAdShowFailEvent.Add({this, &AdRewardedVideo::OnFailed});
}

void AdRewardedVideo::UnregisterEvents() {
    if (!m_SDKImplementation)
        return;
    m_SDKImplementation->RewardedVideoAdRewardedEvent.Remove({this, &AdRewardedVideo::OnRewarded});
    m_SDKImplementation->RewardedVideoAdClosedEvent.Remove({this, &AdRewardedVideo::OnClosed});
    m_SDKImplementation->RewardedVideoAdLoadFailEvent.Remove({this, &AdRewardedVideo::OnFailed});
    m_SDKImplementation->RewardedVideoAdShowFailEvent.Remove({this, &AdRewardedVideo::OnFailed});
}

void AdRewardedVideo::Show(const std::string& placement, const std::string& category, Action rewardedAction,
                           Action failAction) {
    if (!m_AdsService->RewardedVideoEnabled())
        return;
    const AdReadiness ready = IsReady(placement);
    if (!ready) {
        m_AdsService->FireAdImpressionEvent(AdType::RewardedVideo, placement, category, ready.Status);
        // m_IsShowing is left alone, because the network has not taken this show on.
        EndShow(std::move(failAction));
        return;
    }
    Category = category;
    // The actions and the flag are set before the network is called, so that a notification raised
    // within ShowRewardedVideo already finds them.
    m_RewardedAction = std::move(rewardedAction);
    m_FailAction = std::move(failAction);
    m_IsShowing = true;
    m_SDKImplementation->ShowRewardedVideo(placement);
    m_AdsService->FireAdImpressionEvent(AdType::RewardedVideo, placement, category, AdStatus::Shown);
}

void AdRewardedVideo::OnFailed(const std::string&) {
    // Cleared before the action runs, so a fail action that asks IsShowing gets false.
    m_IsShowing = false;
    EndShow(m_FailAction);
}

// A reward is followed by the close, which alone ends the show.
void AdRewardedVideo::OnClosed() {
    m_IsShowing = false;
    m_AdsService->SetRewardedVideoClosed();
    // Drops whatever actions are left without running them. After a reward both are already null.
    EndShow(nullptr);
}

// The outcome is a copy, so clearing the members does not touch it. They are cleared before the
// call for two reasons: a later notification finds nothing left to run, and an outcome that starts
// another show does not have its new actions wiped afterwards. The outcome is called even if it is
// null, so an empty Action has to be callable.
void AdRewardedVideo::EndShow(Action outcome) {
    m_RewardedAction = nullptr;
    m_FailAction = nullptr;
    outcome();
}

AdBanner::AdBanner(Ref<AdsService> adsService, Ref<IAdsSDKImplementation> implementation)
    : m_AdsService(std::move(adsService)), m_SDKImplementation(std::move(implementation)) {
    if (!m_AdsService->BannerEnabled())
        return;
    RegisterEvents();
    m_SDKImplementation->LoadBanner();
}

AdReadiness AdBanner::IsReady(const std::string&) {
    // Answers from the switch alone, whatever the placement; whether a banner is loaded shows in
    // Height.
    return {m_AdsService->BannerEnabled() ? AdStatus::Ready : AdStatus::NoFill};
}

void AdBanner::RegisterEvents() {
    m_SDKImplementation->BannerAdLoadedEvent.Add({this, &AdBanner::OnLoaded});
    m_SDKImplementation->BannerAdLoadFailedEvent.Add({this, &AdBanner::OnLoadFailed});
}

void AdBanner::UnregisterEvents() {
    if (!m_SDKImplementation)
        return;
    m_SDKImplementation->BannerAdLoadedEvent.Remove({this, &AdBanner::OnLoaded});
    m_SDKImplementation->BannerAdLoadFailedEvent.Remove({this, &AdBanner::OnLoadFailed});
}

void AdBanner::OnLoaded() {
    SetHeight(m_SDKImplementation->GetBannerHeight());
}

// Loaded and failed banners both end here. A failure passes 0, which gives the banner's room back.
void AdBanner::SetHeight(int height) {
    m_Height = height;
    m_AdsService->RefreshCanvas(static_cast<float>(height));
}

} // namespace Orvalis::Game::Ads
