/*
 * Turns a settings ID into a finished purchase: it looks up the store's product, lets the
 * processor record it, and then tells subscribers.
 */
#include "game/monetisation/purchasing/purchasing_service.h"

#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "game/monetisation/purchasing/purchase_processor.h"

#include <exception>
#include <stdexcept>

using namespace Engine;
using namespace Framework::Core;

namespace Demo::Purchasing {

void PurchasingService::Initialize(Ref<IContext> context) {
    m_PurchaseProcessor = context->Locator()->Get<IPurchaseProcessor>();
}

Task<ProductPurchase> PurchasingService::BuyProductAsync(ShopProductSettingsId product) {
    const std::string productId = product.GetSettings()->ProductId;
    // The status is set to success up front because the processor and subscribers get this object;
    // the catch below changes it on failure.
    ProductPurchase purchase{.ProductSettings = product, .Status = PurchaseStatus::Successful};
    try {
        purchase.Product = GetProductInfo(productId);
        if (!purchase.Product)
            throw std::runtime_error("the store does not sell it");
        // Must finish before the event, so that subscribers find the purchase recorded. If one of
        // them throws, the status becomes Failed but the record stays.
        co_await m_PurchaseProcessor->ProcessPurchase(purchase);
        OnPurchaseFinished.Raise(purchase);
    } catch (const std::exception& error) {
        LogError("The purchase of {} failed: {}", productId, error.what());
        purchase.Status = PurchaseStatus::Failed;
    }
    co_return purchase;
}

std::optional<ProductInfo> PurchasingService::GetProductInfo(const std::string& settingsProductId) const {
    return Installed<Outside::IProductPrices>().Find(settingsProductId);
}

} // namespace Demo::Purchasing
