#pragma once

#include "outside/ads/ad_mediation.h"
#include "outside/stand_in.h"

#include <set>
#include <string>

namespace Engine {
class GameObject;
}

namespace Outside {

class TestAdPanel;

/// Shows the test ads of `Templates/TestAds`. Like a real network it paces its interstitials: after any full-screen ad
/// they are capped for a while. While it is failing, loads fail and so does the show of a video.
///
/// There is room for one full-screen ad. While one is up or on its way, interstitials are capped and no video is to be
/// had; a video asked for all the same fails, and an interstitial is not shown.
class LocalAdMediation final : public StandIn, public IAdMediation {
public:
    static constexpr double kInterstitialPauseSeconds = 90;

    LocalAdMediation();

    void SetConsent(bool granted) override { m_HasConsent = granted; }
    void SetDebugLogging(bool enabled) override { m_DebugLogging = enabled; }
    void SetUserId(const std::string& userId) override { m_UserId = userId; }
    void Initialize(const std::string& appKey) override;
    void SetApplicationPaused(bool paused) override;

    void LoadInterstitial() override;
    bool HasInterstitial() const override { return m_HasInterstitial; }
    bool IsInterstitialCapped(const std::string& placement) const override;
    void ShowInterstitial(const std::string& placement) override;

    bool HasRewardedVideo() const override { return m_Initialized && m_HasVideos && !IsBusy(); }
    bool IsRewardedVideoCapped(const std::string& placement) const override { return m_Capped.contains(placement); }
    void ShowRewardedVideo(const std::string& placement) override;

    void LoadBanner() override;

    /// The full-screen ad that is up, if any.
    const Engine::Ref<TestAdPanel>& OpenAd() const { return m_OpenAd; }
    bool IsBannerShown() const { return static_cast<bool>(m_Banner); }
    const std::string& UserId() const { return m_UserId; }

    void SetHasVideos(bool hasVideos) { m_HasVideos = hasVideos; }
    void Cap(const std::string& placement) { m_Capped.insert(placement); }

private:
    /// Whether a full-screen ad is up or on its way.
    bool IsBusy() const { return m_OpenAd || m_VideoRequested; }

    Engine::Task<> FetchInterstitial();
    Engine::Task<> PlayVideo(std::string placement);
    Engine::Task<> RefuseVideo();
    Engine::Task<> FetchBanner();
    void PauseInterstitials();
    void Trace(const std::string& what) const;

    std::string m_UserId;
    bool m_HasConsent = false;
    bool m_DebugLogging = false;
    bool m_Initialized = false;
    bool m_HasInterstitial = false;
    bool m_HasVideos = true;
    bool m_VideoRequested = false;
    std::set<std::string> m_Capped;
    double m_NextInterstitialAt = 0;
    Engine::Ref<TestAdPanel> m_OpenAd;
    Engine::Ref<Engine::GameObject> m_Banner;
};

} // namespace Outside
