#pragma once

#include "framework/core/loading/asset_reference_auto.h"
#include "framework/localization/localized_term_id.h"
#include "framework/settings/settings_id.h"
#include "game/data/modules/currency_data.h"

#include <string>
#include <vector>

namespace Demo::Purchasing {

enum class ProductType { Consumable, NonConsumable, Subscription };

/// An entry of the product catalogue. Each subclass has a module that grants it; this class has none.
struct ShopProductSettings : Quenwick::Settings::SettingObject {
    /// The store and saved games know the product by this, so a shipped one never changes.
    std::string ProductId;
    ProductType Type = ProductType::Consumable;
    /// For the player. The asset's own name is `GetName`.
    Framework::Localization::LocalizedTermId Name;

    void Fields(Engine::FieldList& fields) override;
};

/// A product that pays out currencies.
struct DemoShopProductSettings final : ShopProductSettings {
    Utils::AssetReferenceAuto ProductIcon;
    std::vector<Quenwick::User::DataModules::CurrencyValue> Payout;

    void Fields(Engine::FieldList& fields) override;
};

/// Names an entry anywhere below "Shop".
class ShopProductSettingsId : public Quenwick::Settings::SettingsID<ShopProductSettings> {
public:
    using SettingsID::SettingsID;

protected:
    Engine::Ref<Quenwick::Settings::ISettingsCollection> GetCollection() const override;
    bool UseNestedCollections() const override { return true; }
};

} // namespace Demo::Purchasing
