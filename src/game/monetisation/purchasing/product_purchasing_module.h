#pragma once

#include "framework/core/dependencies/lifecycle.h"
#include "game/monetisation/purchasing/shop_product_settings.h"

#include <concepts>
#include <vector>

namespace Demo::Purchasing {

/// Grants one kind of product.
class IProductPurchasingModule {
public:
    virtual ~IProductPurchasingModule() = default;

    virtual bool CanProcess(const Engine::Ref<ShopProductSettings>& productSettings) const = 0;
    /// Grants the product once, takes it off the player's waiting list, and ends when the player has been told.
    ///
    /// Only the module knows at which point its grant can no longer be repeated, so the removal is its duty: wherever
    /// the process stops or the task fails, a product is either still waiting or granted in full.
    virtual Engine::Task<> ProcessPurchase(Engine::Ref<ShopProductSettings> productSettings) = 0;
};

/// The module for the products of class `T`.
template <std::derived_from<ShopProductSettings> T>
class ProductPurchasingModule : public Engine::Object, public IProductPurchasingModule {
public:
    bool CanProcess(const Engine::Ref<ShopProductSettings>& productSettings) const override {
        return static_cast<bool>(productSettings.As<T>());
    }
    Engine::Task<> ProcessPurchase(Engine::Ref<ShopProductSettings> productSettings) final {
        return ProcessPurchase(productSettings.As<T>());
    }
    virtual Engine::Task<> ProcessPurchase(Engine::Ref<T> productSettings) = 0;
};

/// Chooses among the modules that were registered when it was initialised.
class ProductPurchasingModuleFactory final : public Engine::Object, public Framework::Core::IInitializable<> {
public:
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}

    /// The first that can grant the product. Throws if there is none.
    Engine::Ref<IProductPurchasingModule> GetModule(const Engine::Ref<ShopProductSettings>& settings) const;

private:
    std::vector<Engine::Ref<IProductPurchasingModule>> m_Modules;
};

} // namespace Demo::Purchasing
