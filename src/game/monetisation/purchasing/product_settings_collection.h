#pragma once

#include "game/monetisation/purchasing/shop_product_settings.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Demo::Purchasing {

using ProductList = std::vector<Engine::Ref<ShopProductSettings>>;

class ShopProductSettingsCollection final : public Quenwick::Settings::SettingsCollection<ShopProductSettings> {
public:
    ProductList AllProducts() const { return Children(); }
};

class IProductSettingsCollection {
public:
    virtual ~IProductSettingsCollection() = default;

    virtual const ProductList& AllProducts() const = 0;
    /// Case-sensitive.
    virtual std::optional<ShopProductSettingsId> TryGetByProductId(const std::string& productId) const = 0;
};

/// The catalogue. What can be bought lies in its child "InAppProducts"; its own "K" lists the definitions of special
/// offers, which can be bought only if "InAppProducts" repeats them.
class ProductSettingsCollection final : public Quenwick::Settings::SettingsCollection<>,
                                        public IProductSettingsCollection {
public:
    const ProductList& AllProducts() const override { return m_AllProducts; }
    std::optional<ShopProductSettingsId> TryGetByProductId(const std::string& productId) const override;

    Engine::Ref<ShopProductSettingsCollection> InAppSettingsColllection;

private:
    /// Throws if two products have the same product ID.
    void OnInitialize() override;

    ProductList m_AllProducts;
    std::unordered_map<std::string, ShopProductSettingsId> m_productIdLookup;
};

} // namespace Demo::Purchasing
