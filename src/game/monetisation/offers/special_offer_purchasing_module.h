#pragma once

#include "framework/screens/core/i_screen_holder.h"
#include "game/monetisation/offers/special_offer_settings.h"
#include "game/monetisation/purchasing/product_purchasing_module.h"

namespace Quenwick::User {
class User;
}

namespace Demo::SpecialOffers {

class ISpecialOfferManager;

/// Takes a bought offer off sale. One that has expired since its purchase is granted all the same.
class SpecialOfferPurchasingModule final : public Purchasing::ProductPurchasingModule<SpecialOfferSettings>,
                                           public Framework::Core::IInitializable<> {
public:
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}

    Engine::Task<> ProcessPurchase(Engine::Ref<SpecialOfferSettings> productSettings) override;

private:
    Engine::Ref<ISpecialOfferManager> m_OffersManager;
    Engine::Ref<Framework::Screens::Core::IScreenHolder> m_ScreenHolder;
    Engine::Ref<Quenwick::User::User> m_User;
};

} // namespace Demo::SpecialOffers
