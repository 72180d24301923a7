#pragma once

#include "framework/core/dependencies/lifecycle.h"

#include <cstdint>

namespace Quenwick::User {
class User;
}

namespace Orvalis::Game::Ads {

class IAdsService;

/// Counts the credits that the player has earned on an offerwall and has not been told of. They buy nothing.
class IAdsOfferwallCreditsService {
public:
    virtual ~IAdsOfferwallCreditsService() = default;

    /// Asks for new credits, and does not wait for the answer.
    virtual void CheckOfferWallCredits() = 0;
    virtual int GetOfferwallCredits() const = 0;
    virtual void CreditsConsumed() = 0;
};

/// Keeps the count in the player's data, and saves every change.
class AdsOfferwallCreditsService final : public Engine::Object,
                                         public IAdsOfferwallCreditsService,
                                         public Framework::Core::IInitializable<> {
public:
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override;

    void CheckOfferWallCredits() override;
    int GetOfferwallCredits() const override;
    void CreditsConsumed() override { Store(0); }

private:
    void OnCredits(std::int64_t credits, std::int64_t totalCredits);
    void Store(int credits);

    Engine::Ref<IAdsService> m_AdsService;
    Engine::Ref<Quenwick::User::User> m_User;
};

} // namespace Orvalis::Game::Ads
