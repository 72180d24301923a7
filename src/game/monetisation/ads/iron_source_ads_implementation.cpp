/*
 * Adapts the installed ad mediation to the events and calls that the ads service works with.
 * Requests go straight down to the mediation, and its notifications come back up through handlers
 * that raise this object's own events. Initialize attaches those handlers and records how to undo
 * each one; DeInitialize runs the records. Readiness checks turn the mediation's answers into an
 * AdStatus, and for interstitials they also trigger loading.
 */
#include "game/monetisation/ads/iron_source_ads_implementation.h"

#include "engine/core/globals.h"
#include "outside/ads/ad_mediation.h"

#include <utility>

using namespace Engine;
using namespace Outside;

namespace Orvalis::Game::Ads {
namespace {

// Counted in points, so the gap grows with the screen's density just as the banner does.
constexpr int kBannerGapPoints = 5;

} // namespace

IronSourceAdsImplementation::IronSourceAdsImplementation() : m_Mediation(&Installed<IAdMediation>()) {}

// The type_identity_t takes the handler out of template deduction: Args comes from the
// notification alone, which lets callers pass a braced list as the handler. The undo action keeps
// a copy of the very delegate that was added, because a delegate around a lambda could not be
// built again for Remove.
template <class... Args>
void IronSourceAdsImplementation::Subscribe(Event<Args...>& notification,
                                            std::type_identity_t<Delegate<Args...>> handler) {
    notification.Add(handler);
    m_Unsubscribers.emplace_back(m_Mediation.Get(), [&notification, handler] { notification.Remove(handler); });
}

template <class... Args>
void IronSourceAdsImplementation::Forward(Event<Args...>& notification, Event<Args...>& event) {
    Subscribe(notification, {this, [&event](Args... args) { event.Raise(args...); }});
}

// The notification carries two strings, and the second is the error. The first is dropped here,
// since the receiving event has room for the error's text alone.
void IronSourceAdsImplementation::ForwardError(Event<std::string, std::string>& notification,
                                               Event<std::string>& event) {
    Subscribe(notification, {this, [&event](const std::string&, const std::string& error) { event.Raise(error); }});
}

void IronSourceAdsImplementation::Initialize(const std::string& appKey, const std::string& userId, bool debugMode) {
    IAdMediation& mediation = *m_Mediation;
    mediation.SetConsent(true);
    mediation.SetDebugLogging(debugMode);
    mediation.SetUserId(userId);
    mediation.Initialize(appKey);

    // The handlers are attached after the mediation's own Initialize, so a notification raised
    // inside that call is not passed on. Calling this method again without DeInitialize in between
    // would add a second set of handlers.
    Forward(mediation.OnInterstitialReady, InterstitialAdReadyEvent);
    Forward(mediation.OnInterstitialClosed, InterstitialAdClosedEvent);
    Forward(mediation.OnInterstitialLoadFailed, InterstitialAdLoadFailedEvent);
    Forward(mediation.OnVideoRewarded, RewardedVideoAdRewardedEvent);
    Forward(mediation.OnVideoClosed, RewardedVideoAdClosedEvent);
    ForwardError(mediation.OnVideoLoadFailed, RewardedVideoAdLoadFailEvent);
    ForwardError(mediation.OnVideoShowFailed, RewardedVideoAdShowFailEvent);
    Forward(mediation.OnBannerLoaded, BannerAdLoadedEvent);
    Forward(mediation.OnBannerLoadFailed, BannerAdLoadFailedEvent);
    Forward(mediation.OnOfferwallOpened, OfferwallOpenedEvent);
    Forward(mediation.OnOfferwallClosed, OfferwallClosedEvent);
    Forward(mediation.OnOfferwallAvailable, OfferwallAvailableEvent);
    Forward(mediation.OnOfferwallShowFailed, OfferwallShowFailedEvent);
    Forward(mediation.OnOfferwallCreditsFailed, GetOfferwallCreditsFailedEvent);
    Forward(mediation.OnOfferwallCredited, OfferwallAdCreditedEvent);
}

void IronSourceAdsImplementation::DeInitialize() {
    // The list is emptied before the loop starts, so a second call finds nothing to undo, and a
    // later Initialize begins with a fresh list.
    for (const Action& unsubscribe : std::exchange(m_Unsubscribers, {}))
        unsubscribe();
}

void IronSourceAdsImplementation::OnApplicationPause(bool pause) {
    m_Mediation->SetApplicationPaused(pause);
}

void IronSourceAdsImplementation::SetUserId(const std::string& userId) {
    m_Mediation->SetUserId(userId);
}

void IronSourceAdsImplementation::LoadInterstitial() {
    m_Mediation->LoadInterstitial();
}

AdReadiness IronSourceAdsImplementation::IsInterstitialReady(const std::string& placement) {
    if (m_Mediation->HasInterstitial())
        return {m_Mediation->IsInterstitialCapped(placement) ? AdStatus::Capped : AdStatus::Ready};
    // The counter starts at 0: the first empty check makes it 1 and asks for nothing, the second
    // makes it 2 and loads. It is not reset when an ad arrives, so the rhythm carries on from the
    // last empty check. The check that starts a load still answers NoFill.
    if (++m_InterstitialCounter % 2 == 0)
        LoadInterstitial();
    return {AdStatus::NoFill};
}

void IronSourceAdsImplementation::ShowInterstitial(const std::string& placement) {
    m_Mediation->ShowInterstitial(placement);
}

AdReadiness IronSourceAdsImplementation::IsRewardedVideoReady(const std::string& placement) {
    // The cap is tested first, so a capped placement reports Capped even with no video loaded.
    // Interstitials do it the other way round: with none loaded they report NoFill, whatever the
    // cap.
    if (m_Mediation->IsRewardedVideoCapped(placement))
        return {AdStatus::Capped};
    return {m_Mediation->HasRewardedVideo() ? AdStatus::Ready : AdStatus::NoFill};
}

void IronSourceAdsImplementation::ShowRewardedVideo(const std::string& placement) {
    m_Mediation->ShowRewardedVideo(placement);
}

void IronSourceAdsImplementation::LoadBanner() {
    m_Mediation->LoadBanner();
}

int IronSourceAdsImplementation::GetBannerHeight() const {
    const BannerSize size = BannerSize::ForDisplay();
    // The gap is added before scaling. A banner of 50 points at 2 pixels per point gives (50 + 5)
    // * 2 = 110 pixels.
    return (size.Points + kBannerGapPoints) * size.PixelsPerPoint;
}

} // namespace Orvalis::Game::Ads
