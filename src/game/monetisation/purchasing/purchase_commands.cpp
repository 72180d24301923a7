/*
 * Runs purchases and grants as commands. DoPurchase buys through PurchasingService, whose
 * processor puts the product on the waiting list, and then grants it at once.
 * GrantWaitingPurchases takes up what is still on that list, such as a product whose grant threw.
 * Both go through TryGrant, and the module it picks, not the command, takes the product off the
 * list.
 */
#include "game/monetisation/purchasing/purchase_commands.h"

#include "engine/core/log.h"
#include "game/data/modules/shop_user_data.h"
#include "game/data/settings/settings_manager.h"
#include "game/data/user/user.h"
#include "game/monetisation/purchasing/product_purchasing_module.h"
#include "game/monetisation/purchasing/product_settings_collection.h"
#include "game/monetisation/purchasing/purchasing_service.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Framework::Core;
using Quenwick::Settings::SettingsManager;
using Quenwick::User::User;

namespace Demo::Purchasing {

GrantingCommand::GrantingCommand(int priority, const CategoryList& categories, bool repeatable, bool blocking,
                                 bool important)
    : Command(priority, Orvalis::Game::Commands::CategoryNames(categories), repeatable, blocking, important) {}

void GrantingCommand::OnSetContexts(const Ref<ILocator>& locator) {
    m_PurchasingModuleFactory = locator->Get<ProductPurchasingModuleFactory>();
    m_User = locator->Get<User>();
}

Task<bool> GrantingCommand::TryGrant(Ref<ShopProductSettings> settings) {
    // The module lookup is inside the try too, so a product class that has no module is logged and
    // gives false, just like a grant that throws.
    try {
        co_await m_PurchasingModuleFactory->GetModule(settings)->ProcessPurchase(settings);
        co_return true;
    } catch (const std::exception& error) {
        LogError("The grant of {} failed: {}", settings->ProductId, error.what());
        co_return false;
    }
}

void ProductPurchaseCommand::OnSetContexts(const Ref<ILocator>& locator) {
    // The base call fills in the user and the module factory, which DoPurchase needs through
    // m_User and TryGrant.
    GrantingCommand::OnSetContexts(locator);
    m_Purchasing = locator->Get<PurchasingService>();
}

Task<ProductPurchase> ProductPurchaseCommand::DoPurchase(ShopProductSettingsId productSettingsId) {
    ProductPurchase purchase = co_await m_Purchasing->BuyProductAsync(productSettingsId);
    // The status is tested first because Product is sure to hold a value only after success. A
    // successful purchase that is not waiting is returned as it is, without a grant.
    if (purchase.Status != PurchaseStatus::Successful ||
        !m_User->Data()->ShopUserData->IsProductConsumeReady(purchase.Product->ProductId))
        co_return purchase;

    if (co_await TryGrant(productSettingsId.GetSettings()))
        m_User->SaveOrLog();
    else
        purchase.Status = PurchaseStatus::Failed;
    co_return purchase;
}

ShopProductPurchaseCommand::ShopProductPurchaseCommand(int priority, const CategoryList& categories,
                                                       ShopProductSettingsId producId)
    : ProductPurchaseCommand(priority, categories, /*repeatable=*/false, /*blocking=*/false, /*important=*/true),
      m_Product(std::move(producId)) {}

ProcessConsumeReadyPurchases::ProcessConsumeReadyPurchases(int priority, const CategoryList& categories,
                                                           std::shared_ptr<Framework::Conditions::ICondition> condition,
                                                           bool repeatable, bool blocking, bool important)
    : GrantingCommand(priority, categories, repeatable, blocking, important) {
    SetCondition(std::move(condition));
}

Task<> ProcessConsumeReadyPurchases::GrantWaitingPurchases() {
    // This is a copy, because each grant may remove its ID from the player's list while the loop
    // is running.
    const std::vector<std::string> products = m_User->Data()->ShopUserData->ProcessedPurchasesToConsume();
    for (const std::string& productId : products) {
        if (const auto id = SettingsManager::ShopSettings()->TryGetByProductId(productId))
            co_await TryGrant(id->GetSettings());
    }
    // Saves whenever something was waiting, even if no grant succeeded.
    if (!products.empty())
        m_User->SaveOrLog();
}

void HasOutstandingPurchasesToConsume::SetContexts(const Ref<ILocator>& locator) {
    m_User = locator->Get<User>();
}

bool HasOutstandingPurchasesToConsume::IsTrue() const {
    return m_User->Data()->ShopUserData->HasOutstandingPurchasesToConsume();
}

} // namespace Demo::Purchasing
