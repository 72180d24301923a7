#pragma once

#include "engine/core/delegate.h"

#include <cstdint>

namespace Orvalis::Game::Ads {

enum class AdType { RewardedVideo, Interstitial, Banner, Offerwall };

enum class AdStatus {
    NoFill, ///< There is nothing to show.
    Capped, ///< The network's cap for the placement is reached.
    Shown,
    Ready,
    NotEnabled, ///< This kind of ad is switched off or unavailable.
};

/// Offerwalls are looked up by the names of these.
enum class OfferwallType { IronSource, TapJoy };

/// The answer to "is this ad ready?": true if it is, and otherwise the reason why not.
struct AdReadiness {
    AdStatus Status = AdStatus::NoFill;

    explicit operator bool() const { return Status == AdStatus::Ready; }
};

/// Takes the credits just earned and the total.
using CreditsAction = Engine::Delegate<std::int64_t, std::int64_t>;

} // namespace Orvalis::Game::Ads
