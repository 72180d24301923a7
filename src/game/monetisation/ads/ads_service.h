#pragma once

#include "engine/core/event.h"
#include "game/monetisation/ads/i_ads_service.h"

#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Orvalis::Framework::Core {
class IIdService;
}

namespace Orvalis::Game::Ads {

class AdBanner;
class AdInterstitial;
class AdRewardedVideo;
class IAdsSDKImplementation;

/// Offerwall adapters by the name of their `OfferwallType`, in the order in which they are asked.
using OfferwallTable = std::vector<std::pair<std::string, std::shared_ptr<IAdOfferwall>>>;

/// Owns the network's adapter, the offerwalls, and one unit for each kind of ad that is on. Until `InitAsync`, only the
/// banner works. The network's news of a video is merely noted when it arrives; the game hears of it in `OnUpdate`.
class AdsService final : public Engine::Object,
                         public IAdsService,
                         public Framework::Core::IInitializable<>,
                         public Framework::Core::IUpdateable,
                         public Framework::Core::IApplicationState {
public:
    /// The settings' switches are read here, once.
    AdsService(std::shared_ptr<IAdsSDKImplementation> implementation, Engine::Ref<AdsSettings> settings,
               OfferwallTable offerwalls = {});

    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    /// A payer gets neither interstitials nor a banner.
    Engine::Task<bool> InitAsync(bool playerIsPayer);
    void DeInitialize() override;
    void OnUpdate() override;
    void ApplicationPause(bool pause) override;
    void ApplicationFocus(bool) override {}

    const Engine::Ref<AdsSettings>& GetAdsSettings() const { return m_AdsSettings; }
    bool AdsEnabled() const override { return m_AdsEnabled; }
    bool InterstitialsEnabled() const override { return m_AdsEnabled && m_InterstitialsEnabled && !m_isPayer; }
    bool RewardedVideoEnabled() const { return m_AdsEnabled && m_RewardedVideoEnabled; }
    bool BannerEnabled() const { return m_AdsEnabled && m_BannerEnabled && !m_isPayer; }
    bool OfferwallEnabled() const override { return m_AdsEnabled && m_OfferwallEnabled; }

    void FireAdImpressionEvent(AdType adType, const std::string& placement, const std::string& category,
                               AdStatus status) override;

    AdReadiness IsInterstitialReady(const std::string& placement) override;
    void ShowInterstitial(const std::string& placement, const std::string& category) override;

    AdReadiness IsRewardedVideoReady(const std::string& placement) override;
    void ShowRewarded(const std::string& placement, const std::string& category, Engine::Action rewardedAction,
                      Engine::Action failAction, Engine::Action userCancelAction) override;
    void SetRewardedVideoClosed() { m_RewardedVideoClosed = true; }

    AdReadiness IsOfferwallReady(const std::string& offerwallType) override;
    void ShowOfferwall(const std::string& offerwallType, const std::string& category) override;
    void GetOfferwallCredits(CreditsAction getCreditsAction) override;

    void CheckPlayerIsPayerAndTag() override;
    void SetUserIsPayer() override;

    void ShowBanner() override;
    void RegisterBannerSizeListener(Engine::Ref<IBannerSizeListener> sizeListener, bool refreshImmediately) override;
    void UnregisterBannerSizeListener(Engine::Ref<IBannerSizeListener> sizeListener) override;
    /// Tells the listeners the banner's new height.
    void RefreshCanvas(float shiftYBottom);

    /// Raised with the placement and the category for every request to show an ad.
    Engine::Event<AdType, std::string, std::string, AdStatus> AdImpressionEvent;

private:
    void Init();
    void OnVelmorIdChanged(const std::string& oldId, const std::string& newId);
    void RewardedVideoAction() { m_DispatchRewardedAction = true; }
    void FailVideoAction() { m_DispatchFailAction = true; }
    /// Throws after `DeInitialize`.
    IAdsSDKImplementation& Network() const;
    AdReadiness Unavailable() const;
    IAdOfferwall* FindOfferwall(const std::string& offerwallType) const;

    const Engine::Ref<AdsSettings> m_AdsSettings;
    const bool m_AdsEnabled;
    const bool m_InterstitialsEnabled;
    const bool m_RewardedVideoEnabled;
    const bool m_BannerEnabled;
    const bool m_OfferwallEnabled;
    bool m_Initialized = false;
    bool m_isPayer = false;

    Engine::Ref<Framework::Core::IIdService> m_IdService;
    std::shared_ptr<IAdsSDKImplementation> m_AdsSDKImplementation;
    std::shared_ptr<AdInterstitial> m_Interstitial;
    std::shared_ptr<AdRewardedVideo> m_RewardedVideo;
    std::shared_ptr<AdBanner> m_Banner;
    OfferwallTable m_Offerwalls;
    OfferwallTable m_AdditionalOfferwalls; ///< Those that wait for `InitAsync`.

    Engine::Action m_RewardedAction;
    Engine::Action m_RewardedFailAction;
    Engine::Action m_RewardedUserCancelAction;
    Engine::Action m_InterstitialClosedAction;
    /// Of videos asked for while another was under way; they run in the next update.
    std::vector<Engine::Action> m_RefusedCancelActions;
    std::atomic<bool> m_DispatchRewardedAction = false;
    std::atomic<bool> m_DispatchFailAction = false;
    std::atomic<bool> m_RewardedVideoClosed = false;
    bool m_InterstitialClosed = false;

    float m_BannerHeight = 0;
    std::vector<Engine::Ref<IBannerSizeListener>> m_BanerResizers;
};

} // namespace Orvalis::Game::Ads
