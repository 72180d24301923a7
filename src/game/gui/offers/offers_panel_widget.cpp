/*
 * Keeps a list of offer tiles matched to the offers the manager holds, and forwards a tap on a
 * tile as a purchase message. The full comparison happens on show; while visible, the panel
 * follows expiry events.
 */
#include "game/gui/offers/offers_panel_widget.h"

#include "engine/scene/game_object.h"
#include "game/channel_id.h"
#include "game/data/settings/settings_manager.h"
#include "game/monetisation/offers/special_offer_manager.h"
#include "game/monetisation/purchasing/product_settings_collection.h"

using namespace Demo::SpecialOffers;
using namespace Engine;
using namespace Framework::Core;
using Quenwick::Settings::SettingsManager;

namespace Gui::Widgets {

void OffersPanelWidget::Initialize(Ref<IContext> context) {
    m_SpecialOfferManager = context->Locator()->Get<ISpecialOfferManager>();
}

void OffersPanelWidget::OnShow(bool /*isOnTop*/) {
    // Walks a copy because RemoveTile erases from m_ActiveOffers, which would invalidate the
    // iterators of this loop.
    for (const auto& tile : std::vector(m_ActiveOffers)) {
        if (!m_SpecialOfferManager->GetOffer(tile->OfferId()))
            RemoveTile(tile);
    }
    for (const auto& offer : m_SpecialOfferManager->GetOffers()) {
        // Keeps tiles from an earlier show. With tiles A and B and offers B and C, A was removed
        // above, B stays and C is created.
        if (FindTile(*offer))
            continue;
        const auto tile = SpecialOfferWidget::Create(offer, *m_WidgetProvider, GetTransform());
        tile->OnBuyClicked.Add({this, &OffersPanelWidget::BuyOffer});
        m_ActiveOffers.push_back(tile);
    }
    m_SpecialOfferManager->OnOfferExpired.Add({this, &OffersPanelWidget::OfferExpired});
}

void OffersPanelWidget::OnHide(bool /*stayOnStack*/, bool /*isOnTop*/) {
    // Expiries missed while hidden are caught by the comparison in the next OnShow.
    m_SpecialOfferManager->OnOfferExpired.Remove({this, &OffersPanelWidget::OfferExpired});
}

void OffersPanelWidget::OfferExpired(const IActiveSpecialOffer& offer) {
    if (const auto tile = FindTile(offer))
        RemoveTile(tile);
}

void OffersPanelWidget::BuyOffer(const IActiveSpecialOffer& offer) {
    if (const auto product = SettingsManager::ShopSettings()->TryGetByProductId(offer.Definition()->OfferId()))
        Messages::Publish(ChannelId::Shop::PRODUCT_PURCHASE, *product);
}

Ref<SpecialOfferWidget> OffersPanelWidget::FindTile(const IActiveSpecialOffer& offer) const {
    for (const auto& tile : m_ActiveOffers) {
        if (tile->OfferId() == offer.Definition()->OfferId())
            return tile;
    }
    return nullptr;
}

// The argument must not refer to an element of m_ActiveOffers: the erase would shift or destroy it
// before Destroy uses it. Both callers pass a Ref of their own.
void OffersPanelWidget::RemoveTile(const Ref<SpecialOfferWidget>& tile) {
    tile->OnBuyClicked.Remove({this, &OffersPanelWidget::BuyOffer});
    std::erase(m_ActiveOffers, tile);
    Destroy(tile->GetGameObject());
}

} // namespace Gui::Widgets
