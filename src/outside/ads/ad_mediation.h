#pragma once

#include "engine/core/event.h"

#include <map>
#include <string>

namespace Outside {

/// The service that fetches and shows advertisements. Requests return at once; the notifications follow in a later
/// frame, on the main thread. The game is paused while a full-screen ad is up.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    virtual void SetConsent(bool granted) = 0;
    virtual void SetDebugLogging(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    /// No ad is to be had before this.
    virtual void Initialize(const std::string& appKey) = 0;
    virtual void SetApplicationPaused(bool paused) = 0;

    /// Showing an interstitial uses it up.
    virtual void LoadInterstitial() = 0;
    virtual bool HasInterstitial() const = 0;
    virtual bool IsInterstitialCapped(const std::string& placement) const = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    /// Videos are loaded without being asked for.
    virtual bool HasRewardedVideo() const = 0;
    virtual bool IsRewardedVideoCapped(const std::string& placement) const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;

    /// A banner at the bottom, as wide as the screen and of a height that suits it. It shows once it has loaded.
    virtual void LoadBanner() = 0;

    // A failure carries the error's text; that of a video first names the network instance that failed.
    Engine::Event<> OnInterstitialReady;
    Engine::Event<> OnInterstitialClosed;
    Engine::Event<std::string> OnInterstitialLoadFailed;
    Engine::Event<std::string> OnVideoRewarded; ///< With the placement.
    Engine::Event<> OnVideoClosed;
    Engine::Event<std::string, std::string> OnVideoLoadFailed;
    Engine::Event<std::string, std::string> OnVideoShowFailed;
    Engine::Event<> OnBannerLoaded;
    Engine::Event<std::string> OnBannerLoadFailed;

    Engine::Event<> OnOfferwallOpened;
    Engine::Event<> OnOfferwallClosed;
    Engine::Event<bool> OnOfferwallAvailable;
    Engine::Event<std::string> OnOfferwallShowFailed;
    Engine::Event<std::string> OnOfferwallCreditsFailed;
    Engine::Event<std::map<std::string, std::string>> OnOfferwallCredited;
};

/// The measures of the banner on this screen.
struct BannerSize {
    int Points = 0;
    int PixelsPerPoint = 0;

    static BannerSize ForDisplay();
};

} // namespace Outside
