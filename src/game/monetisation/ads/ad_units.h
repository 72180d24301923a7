#pragma once

#include "game/monetisation/ads/ad_unit.h"

#include <string>

namespace Orvalis::Game::Ads {

class AdsService;
class IAdsSDKImplementation;
class IAdsService;

/// Asks for an interstitial when it is made, and for the next as soon as one has closed.
class AdInterstitial final : public AdUnit {
public:
    AdInterstitial(Engine::Ref<IAdsService> adsService, Engine::Ref<IAdsSDKImplementation> implementation);
    ~AdInterstitial() override { UnregisterEvents(); }

    AdReadiness IsReady(const std::string& placement) override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    void Show(const std::string& placement, const std::string& category);

private:
    void OnReady() {}
    void OnClosed();
    void OnLoadFailed(const std::string&) {}

    Engine::Ref<IAdsService> m_AdsService;
    Engine::Ref<IAdsSDKImplementation> m_SDKImplementation;
    Engine::Action m_AdClosedAction;
};

class AdRewardedVideo final : public AdUnit {
public:
    AdRewardedVideo(Engine::Ref<AdsService> adsService, Engine::Ref<IAdsSDKImplementation> implementation);
    ~AdRewardedVideo() override { UnregisterEvents(); }

    AdReadiness IsReady(const std::string& placement) override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    /// The first of reward, failure and close decides the show; later notifications run neither action. Without a
    /// video, `failAction` runs at once.
    void Show(const std::string& placement, const std::string& category, Engine::Action rewardedAction,
              Engine::Action failAction);
    /// From the network's taking a show on until that show has closed or failed. It has room for one at a time.
    bool IsShowing() const { return m_IsShowing; }

private:
    void OnRewarded(const std::string&) { EndShow(m_RewardedAction); }
    void OnFailed(const std::string&);
    void OnClosed();
    void EndShow(Engine::Action outcome);

    Engine::Ref<AdsService> m_AdsService;
    Engine::Ref<IAdsSDKImplementation> m_SDKImplementation;
    Engine::Action m_RewardedAction;
    Engine::Action m_FailAction;
    bool m_IsShowing = false;
};

/// Asks for a banner when it is made, and tells the service how much room it takes.
class AdBanner final : public AdUnit {
public:
    AdBanner(Engine::Ref<AdsService> adsService, Engine::Ref<IAdsSDKImplementation> implementation);
    ~AdBanner() override { UnregisterEvents(); }

    AdReadiness IsReady(const std::string& placement) override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    /// In pixels; 0 while no banner is loaded.
    int Height() const { return m_Height; }

private:
    void OnLoaded();
    void OnLoadFailed(const std::string&) { SetHeight(0); }
    void SetHeight(int height);

    Engine::Ref<AdsService> m_AdsService;
    Engine::Ref<IAdsSDKImplementation> m_SDKImplementation;
    int m_Height = 0;
};

} // namespace Orvalis::Game::Ads
