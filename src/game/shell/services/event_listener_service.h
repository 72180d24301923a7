#pragma once

#include "framework/core/dependencies/lifecycle.h"

namespace Demo::Purchasing {
struct ProductPurchase;
class PurchasingService;
} // namespace Demo::Purchasing

namespace Orvalis::Game::Ads {
class IAdsService;
}

namespace Orvalis::Framework::Ads {

/// Tells the ads service after every purchase that the player is a payer.
class EventListenerService final : public Engine::Object, public Core::IInitializable<> {
public:
    void Initialize(Engine::Ref<Core::IContext> context) override;
    void DeInitialize() override;

private:
    void OnPurchaseFinished(const Demo::Purchasing::ProductPurchase& purchase);

    Engine::Ref<Game::Ads::IAdsService> m_AdsService;
    Engine::Ref<Demo::Purchasing::PurchasingService> m_PurchasingService;
};

} // namespace Orvalis::Framework::Ads
