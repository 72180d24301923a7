/*
 * Carries the outcome of one purchase attempt between the service, the processor and the commands:
 * the settings asked for, the store's product and a status.
 */
#pragma once

#include "game/monetisation/purchasing/shop_product_settings.h"
#include "outside/prices/product_prices.h"

#include <optional>

namespace Demo::Purchasing {

using Outside::ProductInfo;

enum class PurchaseStatus { Pending, Successful, NonExistingProduct, UnavailableProduct, Cancelled, Invalid, Failed };

struct ProductPurchase {
    /// Every successful purchase has it.
    std::optional<ProductInfo> Product;
    ShopProductSettingsId ProductSettings;
    PurchaseStatus Status = PurchaseStatus::Pending;
};

} // namespace Demo::Purchasing
