/*
 * Keeps the purchases under way as a list of product IDs in the player's shop data. Purchases
 * returns a reference, so edits reach the stored list directly, and SaveChange must follow them.
 */
#include "game/monetisation/purchasing/ongoing_purchase_storage.h"

#include "game/data/modules/shop_user_data.h"
#include "game/data/user/user.h"

#include <algorithm>

using namespace Engine;
using namespace Framework::Core;

namespace Demo::Purchasing {

void UserDataOngoingPurchaseStorage::Initialize(Ref<IContext> context) {
    m_User = context->Locator()->Get<Quenwick::User::User>();
}

void UserDataOngoingPurchaseStorage::Save(const std::string& productId) {
    Purchases().push_back(productId);
    SaveChange();
}

// With a, b, a stored, deleting a leaves b, a. An absent ID changes nothing, but the save still
// runs.
void UserDataOngoingPurchaseStorage::Delete(const std::string& productId) {
    std::vector<std::string>& purchases = Purchases();
    if (const auto first = std::ranges::find(purchases, productId); first != purchases.end())
        purchases.erase(first);
    SaveChange();
}

std::vector<std::string>& UserDataOngoingPurchaseStorage::Purchases() const {
    return m_User->Data()->ShopUserData->OngoingPendingPurchases;
}

void UserDataOngoingPurchaseStorage::SaveChange() const {
    m_User->Data()->ShopUserData->MarkAsDirty();
    m_User->Save();
}

} // namespace Demo::Purchasing
