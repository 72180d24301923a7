#pragma once

#include "game/monetisation/ads/ad_types.h"

#include <string>

namespace Orvalis::Game::Ads {

/// One kind of ad, and the listener to the network's notifications about it. A unit unregisters when it is destroyed.
class AdUnit : public Engine::Object {
public:
    virtual AdReadiness IsReady(const std::string& placement) = 0;
    virtual void RegisterEvents() = 0;
    virtual void UnregisterEvents() = 0;

protected:
    /// That of the last show.
    std::string Category;
};

} // namespace Orvalis::Game::Ads
