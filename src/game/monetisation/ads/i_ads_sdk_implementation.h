#pragma once

#include "engine/core/event.h"
#include "game/monetisation/ads/ad_types.h"

#include <string>

namespace Orvalis::Game::Ads {

/// The adapter of an ad network, as the ads service and its units see it.
class IAdsSDKImplementation {
public:
    virtual ~IAdsSDKImplementation() = default;

    virtual void Initialize(const std::string& appKey, const std::string& userId, bool debugMode) = 0;
    virtual void DeInitialize() = 0;
    virtual void OnApplicationPause(bool pause) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserIsPayer() = 0;

    virtual void LoadInterstitial() = 0;
    virtual AdReadiness IsInterstitialReady(const std::string& placement) = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    virtual AdReadiness IsRewardedVideoReady(const std::string& placement) = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;

    virtual void LoadBanner() = 0;
    /// In pixels.
    virtual int GetBannerHeight() const = 0;

    // A failure carries the error's text, and a reward its placement.
    Engine::Event<> InterstitialAdReadyEvent;
    Engine::Event<> InterstitialAdClosedEvent;
    Engine::Event<std::string> InterstitialAdLoadFailedEvent;
    Engine::Event<std::string> RewardedVideoAdRewardedEvent;
    Engine::Event<> RewardedVideoAdClosedEvent;
    Engine::Event<std::string> RewardedVideoAdShowFailEvent;
    Engine::Event<std::string> RewardedVideoAdLoadFailEvent;
    Engine::Event<> BannerAdLoadedEvent;
    Engine::Event<std::string> BannerAdLoadFailedEvent;
};

} // namespace Orvalis::Game::Ads
