#pragma once

#include "engine/runtime/decimal.h"

#include <optional>
#include <string>

namespace Outside {

/// What the store knows about one product.
struct ProductInfo {
    /// The game's own ID of the product.
    std::string ProductId;
    std::string StoreSpecificId;
    std::string TransactionId;
    /// Ready for display, with its currency.
    std::string PriceText;
    Engine::Decimal Price;
    /// ISO 4217.
    std::string CurrencyCode;
};

/// The store's price list. The program installs one at start-up.
class IProductPrices {
public:
    virtual ~IProductPrices() = default;

    /// Nothing for a product that the store does not sell.
    virtual std::optional<ProductInfo> Find(const std::string& productId) const = 0;
};

} // namespace Outside
