#include "game/monetisation/purchasing/demo_shop_product_purchasing_module.h"

#include "game/data/modules/shop_user_data.h"
#include "game/data/user/user.h"
#include "game/gui/shop/product_purchased_screen.h"

using namespace Engine;
using namespace Framework::Core;
using Gui::Screens::ProductPurchasedScreen;

namespace Demo::Purchasing {

void DemoShopProductPurchasingModule::Initialize(Ref<IContext> context) {
    m_User = context->Locator()->Get<Quenwick::User::User>();
    m_ScreenHolder = context->Locator()->Get<Framework::Screens::Core::IScreenHolder>();
}

Task<> DemoShopProductPurchasingModule::ProcessPurchase(Ref<DemoShopProductSettings> productSettings) {
    // One write holds both the payout and the removal, so that no launch can pay the purchase again.
    for (const auto& entry : productSettings->Payout)
        m_User->Data()->CurrencyData->Add(entry.Currency, entry.Value);
    m_User->Data()->ShopUserData->ConsumePurchase(productSettings->ProductId);
    m_User->Save(/*force=*/true);

    co_await m_ScreenHolder->Show(ProductPurchasedScreen::ID, productSettings, /*addOnTop=*/true).WaitForHide();
}

} // namespace Demo::Purchasing
