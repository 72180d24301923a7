/*
 * Pays out a demo product into the player's currencies, takes it off the waiting list in the same
 * save, and then shows a screen.
 */
#pragma once

#include "framework/screens/core/i_screen_holder.h"
#include "game/monetisation/purchasing/product_purchasing_module.h"

namespace Quenwick::User {
class User;
}

namespace Demo::Purchasing {

/// Adds a product's payout to the player's currencies.
class DemoShopProductPurchasingModule final : public ProductPurchasingModule<DemoShopProductSettings>,
                                              public Framework::Core::IInitializable<> {
public:
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}

    // The task ends when that screen hides, but the grant is already saved before it opens.
    Engine::Task<> ProcessPurchase(Engine::Ref<DemoShopProductSettings> productSettings) override;

private:
    Engine::Ref<Quenwick::User::User> m_User;
    Engine::Ref<Framework::Screens::Core::IScreenHolder> m_ScreenHolder;
};

} // namespace Demo::Purchasing
