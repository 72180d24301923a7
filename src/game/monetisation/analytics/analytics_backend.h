/*
 * Sets the contract between the game's analytics and each service that receives them, and offers a
 * composite that makes several services look like one. A call on the composite goes through one
 * private helper, which repeats it on each backend with the same arguments. Callers can therefore
 * hold a single backend without knowing how many stand behind it.
 */
#pragma once

#include "framework/core/dependencies/context.h"
#include "game/monetisation/analytics/parameter_table.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Orvalis::Game::Analytics {

/// What a purchase report says about its product.
struct AnalyticsProduct {
    const std::string ProductId;
    const std::string StoreSpecificId;
    // In the currency of IsoCurrencyCode. The purchase event passes the gross price here and
    // reports the reduced one among the extra parameters.
    const Engine::Decimal LocalizedPrice;
    const std::string IsoCurrencyCode;
    const std::string TransactionId;
};

/// The way to one analytics service. Wherever it takes a table of parameters, that may be null.
class IAnalyticsBackend {
public:
    virtual ~IAnalyticsBackend() = default;

    virtual void Initialize(Engine::Ref<Framework::Core::IContext> context) = 0;
    virtual void OnStart() = 0;
    virtual void DeInitialize() = 0;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SendInApp(const AnalyticsProduct& product, const ParameterTable* extraParams) = 0;
    virtual void SendEvent(const std::string& eventName, const ParameterTable* eventParams) = 0;
    virtual void SetUserProperties(const std::string& propertyName, const AnalyticsValue& propertyValue) = 0;
};

/// Passes every call on to the backends that it owns, in order.
class MultipleBackend final : public Engine::Object, public IAnalyticsBackend {
public:
    using Backends = std::vector<std::shared_ptr<IAnalyticsBackend>>;

    // No entry may be null, since CallEach dereferences each one unchecked. With an empty list
    // every call does nothing.
    explicit MultipleBackend(Backends backends) : m_Backends(std::move(backends)) {}

    void Initialize(Engine::Ref<Framework::Core::IContext> context) override {
        CallEach(&IAnalyticsBackend::Initialize, context);
    }
    void OnStart() override { CallEach(&IAnalyticsBackend::OnStart); }
    void DeInitialize() override { CallEach(&IAnalyticsBackend::DeInitialize); }

    void SetUserId(const std::string& userId) override { CallEach(&IAnalyticsBackend::SetUserId, userId); }
    void SendInApp(const AnalyticsProduct& product, const ParameterTable* extraParams) override {
        CallEach(&IAnalyticsBackend::SendInApp, product, extraParams);
    }
    void SendEvent(const std::string& eventName, const ParameterTable* eventParams) override {
        CallEach(&IAnalyticsBackend::SendEvent, eventName, eventParams);
    }
    void SetUserProperties(const std::string& propertyName, const AnalyticsValue& propertyValue) override {
        CallEach(&IAnalyticsBackend::SetUserProperties, propertyName, propertyValue);
    }

private:
    // The operation is a pointer to a member of the interface, so the call through it is still
    // virtual and reaches each backend's override. Arguments are taken by const reference and not
    // forwarded as rvalues, because the first backend must not use up what the next one needs. An
    // exception from one backend leaves those after it uncalled.
    void CallEach(auto operation, const auto&... arguments) const {
        for (const auto& backend : m_Backends)
            (*backend.*operation)(arguments...);
    }

    const Backends m_Backends;
};

} // namespace Orvalis::Game::Analytics
