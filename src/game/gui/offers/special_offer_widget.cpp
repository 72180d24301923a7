/*
 * Fills one tile with the price and remaining time of its offer, and reacts to its buy button
 * while shown. Create leads the way: it instantiates the template, then SetOffer stores the offer
 * and shows the price. The countdown is rewritten on each update.
 */
#include "game/gui/offers/special_offer_widget.h"

#include "engine/serialization/codecs.h"
#include "engine/ui/controls/button.h"
#include "framework/core/extensions/ui_extensions.h"
#include "framework/core/time/time_extension.h"
#include "game/gui/shop/show_price.h"
#include "game/monetisation/offers/special_offer_settings.h"
#include "game/monetisation/purchasing/purchasing_service.h"

#include <utility>

using namespace Engine;
using namespace Framework::Core;
using namespace Packages::Quenwick::Core;

namespace Gui::Widgets {

Ref<SpecialOfferWidget> SpecialOfferWidget::Create(std::shared_ptr<Offer> offer,
                                                   Framework::Screens::Core::IWidgetProvider& provider,
                                                   const Ref<Transform>& parent) {
    // Read before the offer is moved into the tile below, after which the local pointer is empty.
    const auto settings = offer->Definition().As<Demo::SpecialOffers::SpecialOfferSettings>();
    Ref<SpecialOfferWidget> tile = provider.InstantiateWidget(settings->OfferTile(), parent);
    // SetOffer dereferences m_Purchasing, so the new widget must already have been through
    // Initialize.
    tile->SetOffer(std::move(offer));
    return tile;
}

void SpecialOfferWidget::Fields(FieldList& fields) {
    fields.Add("m_RemainingTime", m_RemainingTime);
    fields.Add("m_Price", m_Price);
    fields.Add("m_BuyButton", m_BuyButton);
}

void SpecialOfferWidget::Initialize(Ref<IContext> context) {
    m_Purchasing = context->Locator()->Get<Demo::Purchasing::PurchasingService>();
}

void SpecialOfferWidget::SetOffer(std::shared_ptr<Offer> offer) {
    // Stored first because OfferId, used for the price on the next line, reads m_Offer.
    m_Offer = std::move(offer);
    ShowPrice(*m_Purchasing, OfferId(), *m_Price, *m_BuyButton);
}

void SpecialOfferWidget::OnShow(bool /*isOnTop*/) {
    // Paired with the removal in OnHide, so that repeated shows do not stack up listeners and one
    // tap raises one event.
    UIExtensions::AddListener(m_BuyButton, {this, &SpecialOfferWidget::Buy});
}

void SpecialOfferWidget::OnUpdate(float /*time*/, bool /*isTopScreen*/) {
    m_RemainingTime->SetText(TimeExtension::ToReadableString(m_Offer->TimeRemaining()));
}

void SpecialOfferWidget::OnHide(bool /*stayOnStack*/, bool /*isOnTop*/) {
    UIExtensions::RemoveListener(m_BuyButton, {this, &SpecialOfferWidget::Buy});
}

} // namespace Gui::Widgets
