#pragma once

#include "engine/scene/component.h"
#include "framework/core/dependencies/dependency_manager.h"
#include "framework/gameloop/loading_operation.h"

#include <memory>

namespace Orvalis::Game {

/// The application's context.
class GameContext final : public Framework::Core::LocatorContext {};

/// The job queue that runs before the start-up chain.
class GameLoader final : public GameLoop::JobQueueOperation {};

/// The application's root: it sits in the first scene, survives it, and owns the application's services.
///
/// In its first frame it launches the start flow. The services get their per-frame calls once that has completed. The
/// game cannot go on from a failed start, so a failure ends the launch with its message; nothing is retried.
class GameBase : public Engine::Component {
protected:
    /// The start-up chain. It calls ConstructContext and ConstructServices, and starts the manager itself.
    virtual Engine::Task<> InitFlow() = 0;
    virtual Framework::Core::Dependencies GetServices() = 0;
    /// Makes the dependency manager. An override sets `m_Context` first and then calls this.
    virtual void ConstructContext();
    virtual void LocatorToContext(const Engine::Ref<Framework::Core::ILocator>& locator) = 0;
    virtual void RegisterJobs(GameLoader& /*gameLoader*/) {}

    /// Enrols and initialises the services.
    Engine::Task<> ConstructServices();

    void Awake() override;
    void Start() override;
    /// De-initialises the services, also those of a start-up that has not completed.
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    /// Null until ConstructContext.
    std::shared_ptr<Framework::Core::IDependencyManager> m_ServiceManager;
    Engine::Ref<Framework::Core::IContext> m_Context;

private:
    void Update() override;
    Engine::Task<> StartFlow();

    bool m_Started = false;
};

} // namespace Orvalis::Game
