/*
 * Keeps paid products in a list until they are consumed, in the order in which they were added.
 * The same ID may be added repeatedly, and each consumption takes off one entry.
 */
#include "game/data/modules/shop_user_data.h"

#include "engine/serialization/codecs.h"

#include <algorithm>
#include <utility>

using namespace Engine;

namespace Quenwick::User::DataModules {

bool ShopUserData::IsProductConsumeReady(const std::string& productId) const {
    return std::ranges::count(m_ProcessedPurchasesToConsume, productId) > 0;
}

void ShopUserData::AddPurchasesToConsume(std::string definitionID) {
    m_ProcessedPurchasesToConsume.push_back(std::move(definitionID));
    MarkAsDirty();
}

void ShopUserData::ConsumePurchase(const std::string& productId) {
    // Takes the earliest match: consuming A from A, B, A leaves B, A, so A is still ready.
    const auto first = std::ranges::find(m_ProcessedPurchasesToConsume, productId);
    if (first != m_ProcessedPurchasesToConsume.end())
        m_ProcessedPurchasesToConsume.erase(first);
    MarkAsDirty();
}

void ShopUserData::Fields(FieldList& fields) {
    fields.Add("IsPayer", IsPayer);
    fields.Add("OngoingPendingPurchases", OngoingPendingPurchases);
    fields.Add("m_ProcessedPurchasesToConsume", m_ProcessedPurchasesToConsume);
}

} // namespace Quenwick::User::DataModules
