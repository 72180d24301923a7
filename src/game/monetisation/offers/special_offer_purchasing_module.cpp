/*
 * Completes the purchase of a special offer: it queues the offer's removal, shows the purchase
 * dialog, consumes the purchase and saves the user. The product ID also serves as the offer ID,
 * which is how the manager finds the offer. The task ends only when the dialog has been hidden.
 */
#include "game/monetisation/offers/special_offer_purchasing_module.h"

#include "engine/core/log.h"
#include "game/data/modules/shop_user_data.h"
#include "game/data/user/user.h"
#include "game/gui/shop/product_purchased_screen.h"
#include "game/monetisation/offers/special_offer_manager.h"

using namespace Engine;
using namespace Framework::Core;
using Gui::Screens::ProductPurchasedScreen;

namespace Demo::SpecialOffers {

void SpecialOfferPurchasingModule::Initialize(Ref<IContext> context) {
    m_OffersManager = context->Locator()->Get<ISpecialOfferManager>();
    m_ScreenHolder = context->Locator()->Get<Framework::Screens::Core::IScreenHolder>();
    m_User = context->Locator()->Get<Quenwick::User::User>();
}

Task<> SpecialOfferPurchasingModule::ProcessPurchase(Ref<SpecialOfferSettings> productSettings) {
    if (const auto offer = m_OffersManager->GetOffer(productSettings->ProductId))
        m_OffersManager->RemoveOffer(*offer);
    LogInfo("Offer {} PURCHASED", productSettings->Name.GetTranslation());

    // The offer leaves its record at the manager's next update, so the purchase keeps waiting until the dialog is up.
    const auto dialog = m_ScreenHolder->Show(ProductPurchasedScreen::ID, productSettings, /*addOnTop=*/true);
    co_await dialog.WaitForShow();
    // Consuming comes before Save so that the save includes it. Neither waits for the dialog to
    // close, which may take the player a long time.
    m_User->Data()->ShopUserData->ConsumePurchase(productSettings->ProductId);
    m_User->Save();
    co_await dialog.WaitForHide();
}

} // namespace Demo::SpecialOffers
