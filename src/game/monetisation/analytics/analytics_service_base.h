/*
 * Defines what an analytics event is and the service that runs a list of them. The service hands
 * each event the backend service, initializes it, starts it and in the end deinitializes it, while
 * an event sends through the backend it was handed. A concrete service supplies that backend, and
 * a concrete event supplies its name and its subscriptions.
 */
#pragma once

#include "game/monetisation/analytics/analytics_backend_service.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Orvalis::Game::Analytics {

/// Listens for one thing that happens in the game, between `Initialize` and `DeInitialize`, and reports it.
class IAnalyticsEvent {
public:
    virtual ~IAnalyticsEvent() = default;

    virtual void Setup(Engine::Ref<IAnalyticsBackendService> service) = 0;
    virtual void Initialize(Engine::Ref<Framework::Core::IContext> context) = 0;
    virtual void OnStart() = 0;
    virtual void DeInitialize() = 0;
};

// Gives empty lifecycle steps, so a concrete event overrides just those it needs.
class AnalyticsEventBase : public Engine::Object, public IAnalyticsEvent {
public:
    virtual std::string EventName() const = 0;

    // Final, since sending relies on this reference being stored.
    void Setup(Engine::Ref<IAnalyticsBackendService> service) final { m_AnalyticsBackendService = std::move(service); }
    void Initialize(Engine::Ref<Framework::Core::IContext>) override {}
    void OnStart() override {}
    void DeInitialize() override {}

protected:
    void SendEvent(const ParameterTable& eventParams) const;
    void SendInApp(const AnalyticsProduct& product, const ParameterTable& extraParams) const;

private:
    Engine::Ref<IAnalyticsBackendService> m_AnalyticsBackendService;
};

/// Owns a list of events and drives their lifecycle.
class AnalyticsServiceBase : public Engine::Object,
                             public Framework::Core::IService,
                             public Framework::Core::IInitializable<>,
                             public Framework::Core::IStarteable {
public:
    using Events = std::vector<std::shared_ptr<IAnalyticsEvent>>;

    explicit AnalyticsServiceBase(Events events) : m_AnalyticsEvents(std::move(events)) {}

    // Called during Initialize, so an override must have its service ready before the base method
    // runs.
    virtual Engine::Ref<IAnalyticsBackendService> GetAnalyticsBackendService() const = 0;

    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void OnStart() override;
    void DeInitialize() override;

private:
    // Fixed at construction, so each step reaches the same events.
    const Events m_AnalyticsEvents;
};

} // namespace Orvalis::Game::Analytics
