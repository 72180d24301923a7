#pragma once

#include "game/monetisation/ads/i_ads_sdk_implementation.h"

#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace Outside {
class IAdMediation;
}

namespace Orvalis::Game::Ads {

/// Binds the ads service to the ad mediation that is installed when it is made.
class IronSourceAdsImplementation final : public Engine::Object, public IAdsSDKImplementation {
public:
    IronSourceAdsImplementation();

    IAdsSDKImplementation& m_Implementation() { return *this; }

    void Initialize(const std::string& appKey, const std::string& userId, bool debugMode) override;
    void DeInitialize() override;
    void OnApplicationPause(bool pause) override;
    void SetUserId(const std::string& userId) override;
    void SetUserIsPayer() override {}

    void LoadInterstitial() override;
    /// Every second check that finds nothing loaded asks for another interstitial.
    AdReadiness IsInterstitialReady(const std::string& placement) override;
    void ShowInterstitial(const std::string& placement) override;

    AdReadiness IsRewardedVideoReady(const std::string& placement) override;
    void ShowRewardedVideo(const std::string& placement) override;

    void LoadBanner() override;
    /// The smart banner's height on this screen, with a small gap above it.
    int GetBannerHeight() const override;

private:
    template <class... Args>
    void Subscribe(Engine::Event<Args...>& notification, std::type_identity_t<Engine::Delegate<Args...>> handler);
    template <class... Args>
    void Forward(Engine::Event<Args...>& notification, Engine::Event<Args...>& event);
    void ForwardError(Engine::Event<std::string, std::string>& notification, Engine::Event<std::string>& event);

    Engine::Ref<Outside::IAdMediation> m_Mediation;
    std::vector<Engine::Action> m_Unsubscribers;
    int m_InterstitialCounter = 0;

    // The game does not use the mediation's own offerwall, so nobody listens to these.
    Engine::Event<> OfferwallClosedEvent;
    Engine::Event<> OfferwallOpenedEvent;
    Engine::Event<bool> OfferwallAvailableEvent;
    Engine::Event<std::string> OfferwallShowFailedEvent;
    Engine::Event<std::string> GetOfferwallCreditsFailedEvent;
    Engine::Event<std::map<std::string, std::string>> OfferwallAdCreditedEvent;
};

} // namespace Orvalis::Game::Ads
