#pragma once

#include "engine/core/event.h"
#include "framework/core/dependencies/lifecycle.h"
#include "game/monetisation/offers/active_offers_storage.h"
#include "game/monetisation/offers/special_offer.h"

#include <memory>
#include <string>
#include <vector>

namespace Orvalis::Framework::Core {
class ITimeService;
}

namespace Demo::SpecialOffers {

class ISpecialOfferManager {
public:
    virtual ~ISpecialOfferManager() = default;

    /// The offer leaves at the next update, without `OnOfferExpired`.
    virtual void RemoveOffer(const IActiveSpecialOffer& offer) = 0;
    /// Counts an impression.
    virtual void ShowOffer(IActiveSpecialOffer& offer) = 0;
    /// In the order of their start.
    virtual std::vector<std::shared_ptr<IActiveSpecialOffer>> GetOffers() const = 0;
    /// Null if no such offer is active.
    virtual std::shared_ptr<IActiveSpecialOffer> GetOffer(const std::string& offerId) const = 0;

    Engine::Event<const IActiveSpecialOffer&> OnOfferExpired;
};

/// Counts down the offers of the stored record, and rewrites the record whenever one leaves. It starts none itself.
class SpecialOfferManager final : public Engine::Object,
                                  public ISpecialOfferManager,
                                  public Framework::Core::IInitializable<>,
                                  public Framework::Core::IStarteable,
                                  public Framework::Core::IUpdateable {
public:
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}
    /// Restores the stored offers that still have a definition.
    void OnStart() override;
    void OnUpdate() override;

    void RemoveOffer(const IActiveSpecialOffer& offer) override;
    void ShowOffer(IActiveSpecialOffer& offer) override;
    std::vector<std::shared_ptr<IActiveSpecialOffer>> GetOffers() const override;
    std::shared_ptr<IActiveSpecialOffer> GetOffer(const std::string& offerId) const override;

private:
    /// Drops one request to remove that offer; false if there is none.
    bool TakeRemovalRequest(const std::string& offerId);
    void SaveOffers() const;

    Engine::Ref<IActiveSpecialOffersStorage> m_OfferStorage;
    Engine::Ref<ISpecialOfferDefinitionProvider> m_DefinitionProvider;
    Engine::Ref<Framework::Core::ITimeService> m_TimeService;

    std::vector<std::shared_ptr<ActiveSpecialOffer>> m_ActiveOffers;
    /// Only carried from one record to the next.
    std::vector<ActiveOfferGroupData> m_OfferGroupsLastOffers;
    std::vector<std::string> m_OffersForRemoval;
};

} // namespace Demo::SpecialOffers
