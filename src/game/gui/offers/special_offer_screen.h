#pragma once

#include "game/gui/offers/special_offer_widget.h"
#include "game/gui/sliding_screen.h"

#include <memory>

namespace Demo::SpecialOffers {
class ISpecialOfferManager;
}

namespace Gui::Screens {

/// Presents one offer and counts the impression. It buys nothing: that is up to whoever waits for the tap.
class SpecialOfferScreen final
    : public SlidingScreenView<SpecialOfferScreen, std::shared_ptr<Demo::SpecialOffers::IActiveSpecialOffer>>,
      public Framework::Core::IInitializable<> {
public:
    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}

    Engine::Task<> WaitForBuy();

    /// Whether the tile's button was tapped since the screen was last shown.
    bool BuyClicked = false;

private:
    using Offer = Demo::SpecialOffers::IActiveSpecialOffer;

    Engine::Task<> OnSetupBeforeShow(std::shared_ptr<Offer> offer) override;
    void OnShow(bool isOnTop) override;
    void Buy(const Offer& /*offer*/) { BuyClicked = true; }

    Engine::Ref<Engine::Transform> m_OfferViewParent;

    Engine::Ref<Demo::SpecialOffers::ISpecialOfferManager> m_OffersManager;
    std::shared_ptr<Offer> m_Offer;
    Engine::Ref<Widgets::SpecialOfferWidget> m_OfferView;
};

} // namespace Gui::Screens
