/*
 * Builds the catalogue of products from the "InAppProducts" child and an index from product ID to
 * settings ID, which lookups then use.
 */
#include "game/monetisation/purchasing/product_settings_collection.h"

#include "engine/assets/asset_files.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Quenwick::Settings;

namespace Demo::Purchasing {

std::optional<ShopProductSettingsId> ProductSettingsCollection::TryGetByProductId(const std::string& productId) const {
    const auto found = m_productIdLookup.find(productId);
    if (found == m_productIdLookup.end())
        return std::nullopt;
    return found->second;
}

void ProductSettingsCollection::OnInitialize() {
    InAppSettingsColllection = ConstructSettings<ShopProductSettingsCollection>("InAppProducts");
    CreateSettingsCollection(TypeOfSetting<ShopProductSettings>());

    m_AllProducts = InAppSettingsColllection->AllProducts();
    // Without this, a second initialisation would find its own earlier entries and report repeats.
    m_productIdLookup.clear();
    for (const auto& product : m_AllProducts) {
        // emplace keeps an existing key and returns false, so a second product with the same ID is
        // caught here rather than silently ignored.
        if (!m_productIdLookup.emplace(product->ProductId, ShopProductSettingsId(product->GetGuid())).second)
            throw AssetError(fmt::format("{} repeats the product ID \"{}\"", product->GetName(), product->ProductId));
    }
}

} // namespace Demo::Purchasing
