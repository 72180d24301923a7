/*
 * Declares a tile that displays an offer and reports taps through an event, leaving the purchase
 * to its listeners. An offer must be set before the id is read, the tile is updated or a tap is
 * raised, because each of these dereferences it.
 */
#pragma once

#include "engine/core/event.h"
#include "framework/core/dependencies/lifecycle.h"
#include "framework/screens/screen_widget.h"
#include "framework/screens/text_helper.h"
#include "game/monetisation/offers/special_offer.h"

#include <memory>
#include <string>

namespace Engine {
class Button;
}

namespace Demo::Purchasing {
class PurchasingService;
}

namespace Gui::Widgets {

/// The tile of one offer, with its price and its remaining time.
class SpecialOfferWidget final : public Framework::Screens::ScreenWidget, public Framework::Core::IInitializable<> {
public:
    using Offer = Demo::SpecialOffers::IActiveSpecialOffer;

    /// A tile that shows the offer, copied from the template that its definition names.
    static Engine::Ref<SpecialOfferWidget> Create(std::shared_ptr<Offer> offer,
                                                  Framework::Screens::Core::IWidgetProvider& provider,
                                                  const Engine::Ref<Engine::Transform>& parent);

    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}

    void SetOffer(std::shared_ptr<Offer> offer);
    // Returns a reference to the string held by the definition, not a copy, so it is valid no
    // longer than that string.
    const std::string& OfferId() const { return m_Offer->Definition()->OfferId(); }
    void Buy() { OnBuyClicked.Raise(*m_Offer); }

    // Public so that owners such as OffersPanelWidget and SpecialOfferScreen can add their
    // handler, and remove it before they destroy the tile.
    Engine::Event<const Offer&> OnBuyClicked;

private:
    void OnShow(bool isOnTop) override;
    void OnUpdate(float time, bool isTopScreen) override;
    void OnHide(bool stayOnStack, bool isOnTop) override;

    Engine::Ref<Framework::Screens::TextHelper> m_RemainingTime;
    Engine::Ref<Framework::Screens::TextHelper> m_Price;
    Engine::Ref<Engine::Button> m_BuyButton;

    // Shared ownership keeps the offer alive as long as the tile, so OffersPanelWidget can still
    // ask for its id after the manager has dropped it.
    std::shared_ptr<Offer> m_Offer;
    Engine::Ref<Demo::Purchasing::PurchasingService> m_Purchasing;
};

} // namespace Gui::Widgets
