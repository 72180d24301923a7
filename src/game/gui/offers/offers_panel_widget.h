#pragma once

#include "game/gui/offers/special_offer_widget.h"

#include <vector>

namespace Demo::SpecialOffers {
class ISpecialOfferManager;
}

namespace Gui::Widgets {

/// One tile for each active offer. The tile of an expired offer goes at once, that of a bought one at the next show.
class OffersPanelWidget final : public Framework::Screens::ScreenWidget, public Framework::Core::IInitializable<> {
public:
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}

private:
    void OnShow(bool isOnTop) override;
    void OnHide(bool stayOnStack, bool isOnTop) override;

    void OfferExpired(const SpecialOfferWidget::Offer& offer);
    /// Does nothing for an offer that the catalogue does not sell.
    void BuyOffer(const SpecialOfferWidget::Offer& offer);

    Engine::Ref<SpecialOfferWidget> FindTile(const SpecialOfferWidget::Offer& offer) const;
    void RemoveTile(const Engine::Ref<SpecialOfferWidget>& tile);

    Engine::Ref<Demo::SpecialOffers::ISpecialOfferManager> m_SpecialOfferManager;
    std::vector<Engine::Ref<SpecialOfferWidget>> m_ActiveOffers;
};

} // namespace Gui::Widgets
