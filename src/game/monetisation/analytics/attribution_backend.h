#pragma once

#include "framework/core/services/id_service.h"
#include "game/monetisation/analytics/analytics_backend.h"
#include "game/monetisation/analytics/analytics_settings.h"
#include "outside/analytics/attribution.h"

#include <string>

namespace Orvalis::Game::Analytics {

/// Sends to the attribution service. That has no user properties, so every event carries all that were set so far.
class AppsFlyerAnalyticsBackendBase : public Engine::Object, public IAnalyticsBackend {
public:
    virtual Engine::Ref<AppsFlyerSettings> GetAppsFlyerSettings() const = 0;
    virtual std::string UserId() const = 0;

    /// Starts the service, once.
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void OnStart() override {}
    void DeInitialize() override {}

    void SetUserId(const std::string& userId) override;
    /// Goes out as the event "purchase".
    void SendInApp(const AnalyticsProduct& product, const ParameterTable* extraParams) final;
    void SendEvent(const std::string& eventName, const ParameterTable* eventParams) final;
    void SetUserProperties(const std::string& propertyName, const AnalyticsValue& propertyValue) final;

    /// The parameters, then the user properties, as text. A property replaces a parameter of its name.
    Outside::AttributionValues MergeEventParams(const ParameterTable* extraParams) const;

private:
    bool m_Initialized = false;
    ParameterTable m_UserProperties;
};

class AppsFlyerAnalyticsBackend final : public AppsFlyerAnalyticsBackendBase {
public:
    Engine::Ref<AppsFlyerSettings> GetAppsFlyerSettings() const override;
    std::string UserId() const override { return m_IdService->VelmorId(); }
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;

private:
    Engine::Ref<Framework::Core::IIdService> m_IdService;
};

} // namespace Orvalis::Game::Analytics
