/*
 * A lookup loads the price list asset, searches it for the game's product ID and builds a fresh
 * answer from the entry and the list's currency.
 */
#include "outside/prices/local_product_prices.h"

#include "engine/assets/assets.h"
#include "engine/runtime/guid.h"
#include "engine/serialization/codecs.h"
#include "engine/serialization/type_registry.h"

#include <algorithm>

using namespace Engine;

namespace Outside {
namespace {

constexpr const char* kPriceList = "Settings/TestStore";
constexpr const char* kStoreIdPrefix = "test.";
constexpr int kCentPlaces = 2;

} // namespace

// These names are the keys under which the asset holds its values, so renaming one means changing
// the asset as well.
void PriceList::Entry::Fields(FieldList& fields) {
    fields.Add("productId", ProductId);
    fields.Add("cents", Cents);
}

void PriceList::Fields(FieldList& fields) {
    fields.Add("currencyCode", CurrencyCode);
    fields.Add("currencySign", CurrencySign);
    fields.Add("products", Products);
}

LocalProductPrices::LocalProductPrices() {
    // `Find` loads the asset as a `PriceList`, so the type is registered before any lookup can
    // happen.
    RegisterTypes<PriceList>();
}

std::optional<ProductInfo> LocalProductPrices::Find(const std::string& productId) const {
    const auto list = Assets::Load<PriceList>(kPriceList);
    // The match is exact, and if an ID is listed twice the first entry wins.
    const auto entry = std::ranges::find(list->Products, productId, &PriceList::Entry::ProductId);
    if (entry == list->Products.end())
        return std::nullopt;

    // Whole cents become a decimal with two places, with no binary fraction between: 499 is 4.99,
    // and with the sign "$" the text reads "$4.99".
    const Decimal price(entry->Cents, kCentPlaces);
    return ProductInfo{.ProductId = productId,
                       .StoreSpecificId = kStoreIdPrefix + productId,
                       .TransactionId = Guid::NewGuid().ToString(),
                       .PriceText = list->CurrencySign + price.ToString(),
                       .Price = price,
                       .CurrencyCode = list->CurrencyCode};
}

} // namespace Outside
