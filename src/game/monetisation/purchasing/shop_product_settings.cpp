/*
 * Lists the serialized fields of the catalogue's products, those of the base class first, and ties
 * a product ID to the collection in which it is looked up.
 */
#include "game/monetisation/purchasing/shop_product_settings.h"

#include "engine/serialization/codecs.h"
#include "game/monetisation/purchasing/product_settings_collection.h"

using namespace Engine;
using namespace Quenwick::Settings;

namespace Demo::Purchasing {

void ShopProductSettings::Fields(FieldList& fields) {
    SettingObject::Fields(fields);
    fields.Add("ProductId", ProductId);
    fields.Add("Type", Type);
    fields.Add("Name", Name);
}

void DemoShopProductSettings::Fields(FieldList& fields) {
    ShopProductSettings::Fields(fields);
    fields.Add("ProductIcon", ProductIcon);
    fields.Add("Payout", Payout);
}

// Goes through the registered interface, so that the ID depends on no concrete catalogue class.
Ref<ISettingsCollection> ShopProductSettingsId::GetCollection() const {
    return BaseSettingsManager::Get<IProductSettingsCollection>().As<ISettingsCollection>();
}

} // namespace Demo::Purchasing
