/*
 * Records a bought product in the shop data and forces a save before its task is returned, so the
 * caller can go on to announce it.
 */
#include "game/monetisation/purchasing/purchase_processor.h"

#include "game/data/modules/shop_user_data.h"
#include "game/data/user/user.h"

using namespace Engine;
using namespace Framework::Core;

namespace Demo::Purchasing {

void AddProductForConsumePurchaseProcessor::Initialize(Ref<IContext> context) {
    m_User = context->Locator()->Get<Quenwick::User::User>();
}

Task<> AddProductForConsumePurchaseProcessor::ProcessPurchase(ProductPurchase purchaseTransaction) {
    // value() throws when the purchase has no product, before anything is recorded.
    m_User->Data()->ShopUserData->AddPurchasesToConsume(purchaseTransaction.Product.value().ProductId);
    m_User->Save(/*force=*/true);
    return {};
}

} // namespace Demo::Purchasing
