#pragma once

#include "framework/core/time/serializable_time.h"
#include "game/monetisation/offers/special_offer.h"
#include "game/monetisation/purchasing/shop_product_settings.h"

#include <string>

namespace Gui::Widgets {
class SpecialOfferWidget;
}

namespace Demo::SpecialOffers {

/// A product that is on sale for a limited time. It has no payout.
class SpecialOfferSettings final : public Purchasing::ShopProductSettings, public ISpecialOfferDefinition {
public:
    void Fields(Engine::FieldList& fields) override;

    const std::string& OfferId() const override { return ProductId; }
    Engine::TimeSpan Duration() const override { return m_OfferDuration; }
    const std::string& OfferGroup() const { return m_OfferGroup; }
    /// The template of the tile that shows the offer.
    const Engine::Ref<Gui::Widgets::SpecialOfferWidget>& OfferTile() const { return m_OfferTile; }

private:
    std::string m_OfferGroup = "Offers";
    Framework::Core::Serialization::SerializableTimeSpan m_OfferDuration;
    Engine::Ref<Gui::Widgets::SpecialOfferWidget> m_OfferTile;
};

/// Finds definitions among the direct children of "Shop".
class SpecialOffersSettingsProvider final : public Engine::Object, public ISpecialOfferDefinitionProvider {
public:
    Engine::Ref<ISpecialOfferDefinition> Get(const std::string& offerId) const override;
};

} // namespace Demo::SpecialOffers
