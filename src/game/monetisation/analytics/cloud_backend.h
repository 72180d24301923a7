#pragma once

#include "framework/core/services/id_service.h"
#include "game/monetisation/analytics/analytics_backend.h"

#include <string>

namespace Quenwick::User {
class FirebaseInitService;
}

namespace Orvalis::Game::Analytics {

/// Sends to the cloud's analytics. Events go out at once; the user is named, there and to the crash reporter, when the
/// cloud services turn out to be available. Purchase reports are ignored.
class FirebaseAnalyticsBackendBase : public Engine::Object, public IAnalyticsBackend {
public:
    virtual std::string UserId() const = 0;

    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void OnStart() override {}
    void DeInitialize() override { m_Initialized = false; }

    void SetUserId(const std::string& userId) override;
    void SendInApp(const AnalyticsProduct&, const ParameterTable*) final {}
    /// Parameters beyond the service's limit are dropped. Only doubles and 64-bit integers stay numbers.
    void SendEvent(const std::string& eventName, const ParameterTable* eventParams) final;
    void SetUserProperties(const std::string& propertyName, const AnalyticsValue& propertyValue) final;

private:
    Engine::Task<> NameUserWhenAvailable();

    bool m_Initialized = false;
    Engine::Ref<Quenwick::User::FirebaseInitService> m_FirebaseInitService;
};

class FirebaseAnalyticsBackend final : public FirebaseAnalyticsBackendBase {
public:
    std::string UserId() const override { return m_IdService->VelmorId(); }
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;

private:
    Engine::Ref<Framework::Core::IIdService> m_IdService;
};

} // namespace Orvalis::Game::Analytics
