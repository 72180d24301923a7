#pragma once

#include "framework/core/dependencies/lifecycle.h"

#include <string>
#include <vector>

namespace Quenwick::User {
class User;
}

namespace Demo::Purchasing {

/// The product IDs of the purchases that are under way.
class IOngoingPurchaseStorage {
public:
    virtual ~IOngoingPurchaseStorage() = default;

    virtual void Save(const std::string& productId) = 0;
    /// The live list, not a copy.
    virtual const std::vector<std::string>& Load() const = 0;
    /// Removes one occurrence, if there is any.
    virtual void Delete(const std::string& productId) = 0;
};

class UserDataOngoingPurchaseStorage final : public Engine::Object,
                                             public IOngoingPurchaseStorage,
                                             public Framework::Core::IInitializable<> {
public:
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}

    void Save(const std::string& productId) override;
    const std::vector<std::string>& Load() const override { return Purchases(); }
    void Delete(const std::string& productId) override;

private:
    std::vector<std::string>& Purchases() const;
    void SaveChange() const;

    Engine::Ref<Quenwick::User::User> m_User;
};

} // namespace Demo::Purchasing
