/*
 * Builds a fresh tile for the offer before each show and records a tap on it as a flag.
 * OnSetupBeforeShow must precede OnShow, which dereferences the stored offer.
 */
#include "game/gui/offers/special_offer_screen.h"

#include "engine/core/waits.h"
#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "game/monetisation/offers/special_offer_manager.h"

#include <utility>

using namespace Engine;
using namespace Framework::Core;

namespace Gui::Screens {

void SpecialOfferScreen::Fields(FieldList& fields) {
    SlidingScreen::Fields(fields);
    fields.Add("m_OfferViewParent", m_OfferViewParent);
}

void SpecialOfferScreen::Initialize(Ref<IContext> context) {
    m_OffersManager = context->Locator()->Get<Demo::SpecialOffers::ISpecialOfferManager>();
}

// Wait after OnShow, which resets the flag; before that, a tap from the previous showing may end
// the wait at once. The predicate captures this, so the screen must outlive the wait.
Task<> SpecialOfferScreen::WaitForBuy() {
    co_await WaitUntil([this] { return BuyClicked; });
}

Task<> SpecialOfferScreen::OnSetupBeforeShow(std::shared_ptr<Offer> offer) {
    m_Offer = std::move(offer);
    // Empty on the first show; later the previous tile is detached and destroyed here.
    if (m_OfferView) {
        m_OfferView->OnBuyClicked.Remove({this, &SpecialOfferScreen::Buy});
        Destroy(m_OfferView->GetGameObject());
    }
    m_OfferView = Widgets::SpecialOfferWidget::Create(m_Offer, *m_WidgetProvider, m_OfferViewParent);
    m_OfferView->OnBuyClicked.Add({this, &SpecialOfferScreen::Buy});
    return {};
}

void SpecialOfferScreen::OnShow(bool /*isOnTop*/) {
    BuyClicked = false;
    m_OffersManager->ShowOffer(*m_Offer);
}

} // namespace Gui::Screens
