#pragma once

#include "framework/core/dependencies/lifecycle.h"
#include "game/monetisation/purchasing/product_purchase.h"

namespace Quenwick::User {
class User;
}

namespace Demo::Purchasing {

/// Takes every successful purchase before it is announced.
class IPurchaseProcessor {
public:
    virtual ~IPurchaseProcessor() = default;

    virtual Engine::Task<> ProcessPurchase(ProductPurchase purchaseTransaction) = 0;
};

/// Puts the product on the player's waiting list and saves, so that a purchase outlives a crash before its grant.
class AddProductForConsumePurchaseProcessor final : public Engine::Object,
                                                    public IPurchaseProcessor,
                                                    public Framework::Core::IInitializable<> {
public:
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}

    Engine::Task<> ProcessPurchase(ProductPurchase purchaseTransaction) override;

private:
    Engine::Ref<Quenwick::User::User> m_User;
};

} // namespace Demo::Purchasing
