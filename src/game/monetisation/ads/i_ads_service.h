#pragma once

#include "framework/core/dependencies/lifecycle.h"
#include "game/monetisation/ads/ad_types.h"

#include <string>

namespace Orvalis::Game::Ads {

class IAdsService;
struct AdsSettings;

/// Makes room for the banner at the bottom of the screen.
class IBannerSizeListener {
public:
    virtual ~IBannerSizeListener() = default;

    virtual void ProcessBannerHeight(float bannerHeightPixels) = 0;
};

/// The adapter of one offerwall network.
class IAdOfferwall {
public:
    virtual ~IAdOfferwall() = default;

    virtual void Init(Engine::Ref<IAdsService> adsService, Engine::Ref<AdsSettings> settings) = 0;
    virtual void Show(const std::string& placement, const std::string& category) = 0;
    virtual AdReadiness IsReady(const std::string& placement) = 0;
    virtual void GetOfferwallCredits(CreditsAction getCreditsAction) = 0;
    virtual void SetUserIsPayer() = 0;
};

/// The game's way to advertisements. Nothing here reports an error: an ad that cannot be shown is simply not shown.
/// A placement or a category may be empty.
class IAdsService : public Framework::Core::IService {
public:
    virtual bool AdsEnabled() const = 0;
    /// False for a payer.
    virtual bool InterstitialsEnabled() const = 0;
    virtual bool OfferwallEnabled() const = 0;

    /// Reports a request to show an ad, whether or not it was met.
    virtual void FireAdImpressionEvent(AdType adType, const std::string& placement, const std::string& category,
                                       AdStatus status) = 0;

    virtual AdReadiness IsInterstitialReady(const std::string& placement) = 0;
    virtual void ShowInterstitial(const std::string& placement, const std::string& category) = 0;

    virtual AdReadiness IsRewardedVideoReady(const std::string& placement) = 0;
    /// Any of the actions may be empty. They run in a later update of the service, never inside this call, and not at
    /// all while rewarded videos are off. At most one of `rewardedAction` and `failAction` runs, once.
    /// `userCancelAction` runs whenever the video has closed, even after its reward. A new show replaces all three,
    /// unless a video is still under way: then the new show is refused, and the video keeps its actions. A refused show
    /// gets only its `userCancelAction`, as a video closed before its reward would, since callers take a failure for a
    /// reward.
    virtual void ShowRewarded(const std::string& placement, const std::string& category, Engine::Action rewardedAction,
                              Engine::Action failAction, Engine::Action userCancelAction) = 0;

    virtual AdReadiness IsOfferwallReady(const std::string& offerwallType) = 0;
    virtual void ShowOfferwall(const std::string& offerwallType, const std::string& category) = 0;
    /// Asks every offerwall.
    virtual void GetOfferwallCredits(CreditsAction getCreditsAction) = 0;

    /// Tags the user as a payer if they were one at start-up.
    virtual void CheckPlayerIsPayerAndTag() = 0;
    /// Tags the user at the networks. Interstitials and the banner stay on until the next launch.
    virtual void SetUserIsPayer() = 0;

    virtual void ShowBanner() = 0;
    /// With `refreshImmediately` the listener is told the last known height at once.
    virtual void RegisterBannerSizeListener(Engine::Ref<IBannerSizeListener> sizeListener, bool refreshImmediately) = 0;
    virtual void UnregisterBannerSizeListener(Engine::Ref<IBannerSizeListener> sizeListener) = 0;
};

} // namespace Orvalis::Game::Ads
