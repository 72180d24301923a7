#pragma once

#include "framework/core/dependencies/dependency_locator.h"
#include "framework/core/dependencies/lifecycle.h"

#include <memory>
#include <utility>
#include <vector>

namespace Orvalis::Framework::Core {

/// Drives the lifecycle of one scope's services, always in registration order.
///
/// The owner enrols them, awaits `Initialize`, awaits `Start` and then calls `OnUpdate` every frame. An exception from
/// a service ends the call; the services after it are skipped.
class IDependencyManager : public IApplicationState {
public:
    /// Registers dependencies for lookup and for the lifecycle. (`ILocator::Register` does only the first.)
    virtual void Enroll(const Dependencies& dependencies) = 0;

    virtual Engine::Task<> Initialize() = 0;
    /// Also while `Initialize` is still running, or after it failed, as when the game quits during its start-up: then
    /// the services that were initialised so far, or whose asynchronous initialisation began, are de-initialised, and
    /// the rest are not. Lookups, `DeActivate`, pause and focus go on working.
    virtual void DeInitialize() = 0;
    /// Fails unless `Initialize` has completed.
    virtual Engine::Task<> Start() = 0;
    /// Does nothing until `Start` has completed.
    virtual void OnUpdate() = 0;
    /// Awaits each service before the next.
    virtual Engine::Task<> Activate(std::shared_ptr<RuntimeDataDelivery> dataDelivery) = 0;
    virtual void DeActivate() = 0;
};

/// The services that it owns are destroyed with it, whether or not a task still runs in them.
class DependencyManager : public DependencyLocator, public IDependencyManager {
public:
    explicit DependencyManager(Engine::Ref<IContext> context, bool registerDependenciesSelf = true)
        : DependencyLocator(registerDependenciesSelf), m_Context(std::move(context)) {}
    ~DependencyManager() override;

    void Enroll(const Dependencies& dependencies) override;
    Engine::Task<> Initialize() override;
    void DeInitialize() override;
    Engine::Task<> Start() override;
    void OnUpdate() override;
    Engine::Task<> Activate(std::shared_ptr<RuntimeDataDelivery> dataDelivery) override;
    void DeActivate() override;

    void ApplicationPause(bool pause) override;
    void ApplicationFocus(bool focus) override;

protected:
    virtual void AddStarteable(const Engine::Ref<IStarteable>& dependency) { m_Starteable.push_back(dependency); }
    virtual void AddStarteableAsync(const Engine::Ref<IStarteableAsync>& dependency) {
        m_StarteableAsync.push_back(dependency);
    }

    virtual void OnDependencyInitialize(const Engine::Ref<Engine::Object>& /*dependency*/) {}
    virtual void OnDependenciesInitialized() {}
    virtual void OnDeinitialize() {}

private:
    void InitializeDependency(const Engine::Ref<Engine::Object>& dependency);

    Engine::Ref<IContext> m_Context;
    std::vector<Engine::Ref<Engine::Object>> m_Dependencies;
    std::vector<Engine::Ref<IInitializable<IContext>>> m_Initializable;
    std::vector<Engine::Ref<IInitializeWithContextAsync<IContext>>> m_IInitializeAsync;
    std::vector<Engine::Ref<IUpdateable>> m_Updateable;
    std::vector<Engine::Ref<IStarteable>> m_Starteable;
    std::vector<Engine::Ref<IStarteableAsync>> m_StarteableAsync;
    std::vector<Engine::Ref<IActivate>> m_Activate;
    std::vector<Engine::Ref<IApplicationState>> m_ApplicationState;
    bool m_Initialized = false;
    bool m_InitRunning = false;
    bool m_Started = false;
};

using PrioritizedDependencyManager = DependencyManager;

} // namespace Orvalis::Framework::Core
