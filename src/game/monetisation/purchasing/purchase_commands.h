#pragma once

#include "framework/commands/command.h"
#include "game/monetisation/purchasing/product_purchase.h"
#include "game/shell/commands/command_categories.h"

#include <memory>

namespace Quenwick::User {
class User;
}

namespace Demo::Purchasing {

class ProductPurchasingModuleFactory;
class PurchasingService;

/// A command that grants products from the player's waiting list.
class GrantingCommand : public Framework::Commands::Command {
public:
    using CategoryList = Orvalis::Game::Commands::CategoryList;

    GrantingCommand(int priority, const CategoryList& categories, bool repeatable, bool blocking, bool important);

protected:
    void OnSetContexts(const Engine::Ref<Framework::Core::ILocator>& locator) override;

    /// False if the grant threw, which is logged.
    Engine::Task<bool> TryGrant(Engine::Ref<ShopProductSettings> settings);

    Engine::Ref<Quenwick::User::User> m_User;

private:
    Engine::Ref<ProductPurchasingModuleFactory> m_PurchasingModuleFactory;
};

class ProductPurchaseCommand : public GrantingCommand {
public:
    using GrantingCommand::GrantingCommand;

    /// Buys the product and, if it is then waiting, grants it. A grant that throws makes the purchase `Failed`.
    Engine::Task<ProductPurchase> DoPurchase(ShopProductSettingsId productSettingsId);

protected:
    void OnSetContexts(const Engine::Ref<Framework::Core::ILocator>& locator) override;

private:
    Engine::Ref<PurchasingService> m_Purchasing;
};

/// One purchase that the player asked for.
class ShopProductPurchaseCommand final : public ProductPurchaseCommand {
public:
    ShopProductPurchaseCommand(int priority, const CategoryList& categories, ShopProductSettingsId producId);

private:
    void OnExecute() override { FinishAfter(Purchase()); }
    Engine::Task<> Purchase() { co_await DoPurchase(m_Product); }

    ShopProductSettingsId m_Product;
};

/// Grants, one after another, what earlier purchases left waiting. An ID that the catalogue lacks goes on waiting.
class ProcessConsumeReadyPurchases final : public GrantingCommand {
public:
    ProcessConsumeReadyPurchases(int priority, const CategoryList& categories,
                                 std::shared_ptr<Framework::Conditions::ICondition> condition, bool repeatable,
                                 bool blocking, bool important);

private:
    void OnExecute() override { FinishAfter(GrantWaitingPurchases()); }
    Engine::Task<> GrantWaitingPurchases();
};

class HasOutstandingPurchasesToConsume final : public Framework::Conditions::Condition {
public:
    void SetContexts(const Engine::Ref<Framework::Core::ILocator>& locator) override;
    bool IsTrue() const override;

private:
    Engine::Ref<Quenwick::User::User> m_User;
};

} // namespace Demo::Purchasing
