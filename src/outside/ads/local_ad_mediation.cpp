/*
 * Plays an ad network's part with panels and a banner made from templates. Loads and video shows
 * first await RoundTrip, whose result tells whether the network answered, and then raise their
 * event; an interstitial that is ready opens at once. Both kinds of full-screen ad share m_OpenAd,
 * and closing either starts the pause that IsInterstitialCapped looks at.
 */
#include "outside/ads/local_ad_mediation.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "outside/ads/test_ad_panel.h"

using namespace Engine;

namespace Outside {
namespace {

constexpr const char* kInterstitialTemplate = "Templates/TestAds/Interstitial";
constexpr const char* kVideoTemplate = "Templates/TestAds/Video";
constexpr const char* kBannerTemplate = "Templates/TestAds/Banner";
constexpr const char* kInstanceId = "local";
constexpr const char* kNoAnswer = "The ad network did not answer";
constexpr const char* kNoRoom = "Another ad is up";

} // namespace

LocalAdMediation::LocalAdMediation() {
    RegisterTypes<TestAdPanel>();
}

void LocalAdMediation::Initialize(const std::string&) {
    m_Initialized = true;
    Trace(m_HasConsent ? "started with the user's consent" : "started without the user's consent");
}

void LocalAdMediation::SetApplicationPaused(bool paused) {
    Trace(paused ? "the game is paused" : "the game goes on");
}

void LocalAdMediation::LoadInterstitial() {
    FetchInterstitial().Forget();
}

Task<> LocalAdMediation::FetchInterstitial() {
    // m_Initialized is read after the wait, so a load requested shortly before Initialize can
    // still succeed.
    if (!co_await RoundTrip() || !m_Initialized) {
        OnInterstitialLoadFailed.Raise(kNoAnswer);
        co_return;
    }
    m_HasInterstitial = true;
    OnInterstitialReady.Raise();
}

bool LocalAdMediation::IsInterstitialCapped(const std::string& placement) const {
    // The pause holds for every placement, while m_Capped names single ones.
    return m_Capped.contains(placement) || IsBusy() || Time::Realtime() < m_NextInterstitialAt;
}

void LocalAdMediation::ShowInterstitial(const std::string& placement) {
    if (!m_HasInterstitial || IsBusy()) {
        Trace("no interstitial to show for " + placement);
        return;
    }
    Trace("interstitial for " + placement);
    // The ad is spent on opening, so another LoadInterstitial has to succeed before the next show.
    m_HasInterstitial = false;
    // The pause begins before the event, so a listener that asks at once already finds
    // interstitials capped. Nothing here resets m_OpenAd: IsBusy relies on the reference testing
    // false once the panel has destroyed itself.
    m_OpenAd = TestAdPanel::Open(kInterstitialTemplate, {this, [this](bool) {
                                                             PauseInterstitials();
                                                             OnInterstitialClosed.Raise();
                                                         }});
}

void LocalAdMediation::ShowRewardedVideo(const std::string& placement) {
    if (IsBusy()) {
        RefuseVideo().Forget();
        return;
    }
    // Set before the wait, so that a second request during the round trip finds IsBusy true and is
    // refused.
    m_VideoRequested = true;
    PlayVideo(placement).Forget();
}

Task<> LocalAdMediation::RefuseVideo() {
    co_await RoundTrip();
    OnVideoShowFailed.Raise(kInstanceId, kNoRoom);
}

// The placement is taken by value because the coroutine outlives the caller's string.
Task<> LocalAdMediation::PlayVideo(std::string placement) {
    const bool answered = co_await RoundTrip();
    // This has to be cleared before HasRewardedVideo is asked, which would otherwise see this very
    // request as busy and refuse each video.
    m_VideoRequested = false;
    if (!answered || !HasRewardedVideo()) {
        OnVideoShowFailed.Raise(kInstanceId, kNoAnswer);
        co_return;
    }
    Trace("video for " + placement);
    m_OpenAd = TestAdPanel::Open(kVideoTemplate, {this, [this, placement](bool watched) {
                                                      PauseInterstitials();
                                                      // The reward is raised before the closing, so a
                                                      // listener to OnVideoClosed can already know whether
                                                      // one was earned.
                                                      if (watched)
                                                          OnVideoRewarded.Raise(placement);
                                                      OnVideoClosed.Raise();
                                                  }});
}

void LocalAdMediation::PauseInterstitials() {
    m_NextInterstitialAt = Time::Realtime() + kInterstitialPauseSeconds;
}

void LocalAdMediation::LoadBanner() {
    FetchBanner().Forget();
}

Task<> LocalAdMediation::FetchBanner() {
    const bool answered = co_await RoundTrip();
    // The old banner goes even if the new load has failed, so two are not up together.
    DestroyImmediate(m_Banner);
    if (!answered || !m_Initialized) {
        OnBannerLoadFailed.Raise(kNoAnswer);
        co_return;
    }

    m_Banner = Instantiate(Assets::Load<GameObject>(kBannerTemplate));
    Scenes::KeepAcrossScenes(m_Banner);
    const BannerSize size = BannerSize::ForDisplay();
    const auto strip = m_Banner->GetTransform()->Child(0).As<RectTransform>();
    const float height = static_cast<float>(size.Points * size.PixelsPerPoint);
    // The height is in pixels and the strip is measured in canvas units: 90 points at 2 pixels
    // make 180, which a canvas scale of 1.5 turns into 120. The template needs a Canvas on its
    // root and the strip as its first child.
    strip->SetSizeDelta({0, height / m_Banner->GetComponent<Canvas>()->ScaleFactor()});
    OnBannerLoaded.Raise();
}

void LocalAdMediation::Trace(const std::string& what) const {
    if (m_DebugLogging)
        LogInfo("Test ads: {}", what);
}

} // namespace Outside
