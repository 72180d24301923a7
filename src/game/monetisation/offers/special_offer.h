#pragma once

#include "engine/core/ref.h"
#include "engine/runtime/date_time.h"

#include <string>
#include <utility>

namespace Demo::SpecialOffers {

class ISpecialOfferDefinition {
public:
    virtual ~ISpecialOfferDefinition() = default;

    virtual const std::string& OfferId() const = 0;
    /// How long the offer runs once it has started.
    virtual Engine::TimeSpan Duration() const = 0;
};

class ISpecialOfferDefinitionProvider {
public:
    virtual ~ISpecialOfferDefinitionProvider() = default;

    /// False for an unknown ID.
    virtual Engine::Ref<ISpecialOfferDefinition> Get(const std::string& offerId) const = 0;
};

/// Shared, because a tile may go on showing an offer that the manager has removed.
class IActiveSpecialOffer {
public:
    virtual ~IActiveSpecialOffer() = default;

    virtual const Engine::Ref<ISpecialOfferDefinition>& Definition() const = 0;
    /// As of the manager's last update; negative once the offer is over.
    virtual Engine::TimeSpan TimeRemaining() const = 0;
};

class ActiveSpecialOffer final : public IActiveSpecialOffer {
public:
    ActiveSpecialOffer(Engine::Ref<ISpecialOfferDefinition> definition, Engine::DateTime startedAt)
        : m_Definition(std::move(definition)), m_StartedAt(startedAt), m_TimeRemaining(m_Definition->Duration()) {}

    const Engine::Ref<ISpecialOfferDefinition>& Definition() const override { return m_Definition; }
    Engine::TimeSpan TimeRemaining() const override { return m_TimeRemaining; }
    Engine::DateTime StartedAt() const { return m_StartedAt; }
    Engine::DateTime ExpireIn() const { return m_StartedAt + m_Definition->Duration(); }
    /// How often the offer was shown. It is not stored.
    int Impressions() const { return m_Impressions; }

    void UpdateRemainingTime(Engine::DateTime now) { m_TimeRemaining = ExpireIn() - now; }
    void AddImpression() { ++m_Impressions; }

private:
    Engine::Ref<ISpecialOfferDefinition> m_Definition;
    Engine::DateTime m_StartedAt;
    Engine::TimeSpan m_TimeRemaining;
    int m_Impressions = 0;
};

} // namespace Demo::SpecialOffers
