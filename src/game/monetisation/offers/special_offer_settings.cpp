/*
 * Names the serialized fields of a special offer and finds an offer's definition by its product
 * ID.
 */
#include "game/monetisation/offers/special_offer_settings.h"

#include "engine/serialization/codecs.h"
#include "game/data/settings/settings_manager.h"
#include "game/gui/offers/special_offer_widget.h"
#include "game/monetisation/purchasing/product_settings_collection.h"

using namespace Engine;
using Quenwick::Settings::SettingsManager;

namespace Demo::SpecialOffers {

void SpecialOfferSettings::Fields(FieldList& fields) {
    ShopProductSettings::Fields(fields);
    fields.Add("m_OfferGroup", m_OfferGroup);
    fields.Add("m_OfferDuration", m_OfferDuration);
    fields.Add("m_OfferTile", m_OfferTile);
}

Ref<ISpecialOfferDefinition> SpecialOffersSettingsProvider::Get(const std::string& offerId) const {
    // The settings are searched afresh on each call, and the first match wins. Products of other
    // types give a null cast, which is tested before ProductId is read.
    for (const auto& child : SettingsManager::ShopSettings()->GetSettings()) {
        if (const auto offer = child.As<SpecialOfferSettings>(); offer && offer->ProductId == offerId)
            return offer;
    }
    return nullptr;
}

} // namespace Demo::SpecialOffers
