#pragma once

#include "engine/core/event.h"
#include "framework/core/dependencies/lifecycle.h"
#include "game/monetisation/purchasing/product_purchase.h"

#include <optional>
#include <string>

namespace Demo::Purchasing {

class IPurchaseProcessor;

/// Buys products. Granting them is up to the caller.
class PurchasingService final : public Engine::Object,
                                public Framework::Core::IInitializable<>,
                                public Framework::Core::IStarteable {
public:
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}
    void OnStart() override {}

    /// An exception from the processor or from a subscriber is logged and makes the purchase `Failed`. The task itself
    /// fails only for an ID that names no product.
    Engine::Task<ProductPurchase> BuyProductAsync(ShopProductSettingsId product);
    /// Nothing for a product that the store does not sell.
    std::optional<ProductInfo> GetProductInfo(const std::string& settingsProductId) const;

    /// A successful purchase, once it is recorded and before it is granted.
    Engine::Event<const ProductPurchase&> OnPurchaseFinished;

private:
    Engine::Ref<IPurchaseProcessor> m_PurchaseProcessor;
};

} // namespace Demo::Purchasing
