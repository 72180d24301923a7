#pragma once

#include "engine/runtime/guid.h"
#include "framework/core/services/id_service.h"
#include "game/monetisation/analytics/analytics_backend.h"

#include <memory>
#include <string>

namespace Orvalis::Game::Analytics {

class IAnalyticsBackendService {
public:
    virtual ~IAnalyticsBackendService() = default;

    /// Always the same object.
    virtual Engine::Ref<IAnalyticsBackend> AnalyticsBackend() const = 0;
};

/// Drives the lifecycle of the backend that a subclass supplies.
class AnalyticsBackendServiceBase : public Engine::Object,
                                    public IAnalyticsBackendService,
                                    public Framework::Core::IInitializable<>,
                                    public Framework::Core::IStarteable {
public:
    /// New at every launch.
    const std::string& SessionGuid() const { return m_SessionGuid; }

    void Initialize(Engine::Ref<Framework::Core::IContext> context) override {
        AnalyticsBackend()->Initialize(context);
    }
    void OnStart() override { AnalyticsBackend()->OnStart(); }
    void DeInitialize() override { AnalyticsBackend()->DeInitialize(); }

private:
    const std::string m_SessionGuid = Engine::Guid::NewGuid().ToString();
};

/// Joins the game's two analytics services into one backend, and tells them the user and the session.
class AnalyticsBackendService final : public AnalyticsBackendServiceBase {
public:
    AnalyticsBackendService();

    Engine::Ref<IAnalyticsBackend> AnalyticsBackend() const override { return m_Backend; }

    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void OnStart() override;
    void DeInitialize() override;

private:
    void OnVelmorIdChanged(const std::string& oldId, const std::string& newId);

    const std::shared_ptr<MultipleBackend> m_Backend;
    Engine::Ref<Framework::Core::IIdService> m_IdService;
};

} // namespace Orvalis::Game::Analytics
