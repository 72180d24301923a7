#pragma once

#include "engine/core/object.h"
#include "outside/prices/product_prices.h"

#include <optional>
#include <string>
#include <vector>

namespace Outside {

/// The asset "Settings/TestStore".
struct PriceList final : Engine::Object {
    struct Entry {
        std::string ProductId;
        int Cents = 0;

        void Fields(Engine::FieldList& fields);
    };

    std::string CurrencyCode;
    std::string CurrencySign;
    std::vector<Entry> Products;

    void Fields(Engine::FieldList& fields) override;
};

/// Quotes the prices of the `PriceList`, each time under a new transaction ID. Nothing is ever charged.
class LocalProductPrices final : public IProductPrices {
public:
    LocalProductPrices();

    std::optional<ProductInfo> Find(const std::string& productId) const override;
};

} // namespace Outside
