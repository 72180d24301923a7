#pragma once

#include "framework/userdata/data_module_loader.h"

#include <string>
#include <vector>

namespace Quenwick::User::DataModules {

class ShopUserData final : public DataModule {
public:
    /// The IDs of the products that were paid for and wait to be consumed; one may occur many times.
    std::vector<std::string> ProcessedPurchasesToConsume() const { return m_ProcessedPurchasesToConsume; }
    bool HasOutstandingPurchasesToConsume() const { return !m_ProcessedPurchasesToConsume.empty(); }
    bool IsProductConsumeReady(const std::string& productId) const;
    void AddPurchasesToConsume(std::string definitionID);
    /// Removes one occurrence, if there is any.
    void ConsumePurchase(const std::string& productId);

    void Fields(Engine::FieldList& fields) override;

    // Whoever changes one of these calls MarkAsDirty.
    bool IsPayer = false;
    std::vector<std::string> OngoingPendingPurchases;

private:
    std::vector<std::string> m_ProcessedPurchasesToConsume;
};

class ShopUserDataLoader final : public SingleVersionLoader<ShopUserData> {};

} // namespace Quenwick::User::DataModules
