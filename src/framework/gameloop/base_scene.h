#pragma once

#include "engine/scene/component.h"
#include "framework/core/dependencies/dependency_manager.h"

#include <memory>

namespace Orvalis::GameLoop {

/// The root of a scene, as the scene jobs drive it. It sits on one of the scene's root objects.
///
/// A scene that a load brings in is initialised, activated and then started; a loading scene and the first scene are
/// started before they are activated. It is activated again whenever it returns to the top of the stack, and finished
/// and de-initialised only when it is removed for good.
class IScene {
public:
    virtual ~IScene() = default;

    virtual Engine::Ref<Framework::Core::IContext> GetContext() const = 0;
    virtual Engine::Task<> Initialize(Engine::Ref<Framework::Core::IContext> gameContext) = 0;
    virtual void DeInitialize() = 0;
    virtual Engine::Task<> StartScene() = 0;
    virtual void FinishScene() = 0;
    virtual Engine::Task<> Activate(std::shared_ptr<Framework::Core::RuntimeDataDelivery> dataDelivery) = 0;
    virtual void DeActivate() = 0;
};

class SceneContext final : public Framework::Core::LocatorContext {};

/// Owns a scene's context and services. Its locator lists the application's services first, for lookup only, so they
/// win over a scene service of the same type.
class BaseScene : public Engine::Component, public IScene {
public:
    Engine::Ref<Framework::Core::IContext> GetContext() const override { return m_Context; }
    /// Initialises and starts the scene's services.
    Engine::Task<> Initialize(Engine::Ref<Framework::Core::IContext> gameContext) override;
    void DeInitialize() override { m_ServiceManager->DeInitialize(); }
    Engine::Task<> StartScene() override { return {}; }
    void FinishScene() override {}
    Engine::Task<> Activate(std::shared_ptr<Framework::Core::RuntimeDataDelivery> dataDelivery) override;
    void DeActivate() override { m_ServiceManager->DeActivate(); }

protected:
    virtual void ConstructContextAndLocator(const Engine::Ref<Framework::Core::IContext>& gameContext);
    /// The scene's own services.
    virtual Framework::Core::Dependencies RegisterServices() { return {}; }

    /// Both are null until Initialize.
    std::shared_ptr<Framework::Core::IContext> m_Context;
    std::shared_ptr<Framework::Core::IDependencyManager> m_ServiceManager;

private:
    void Update() override;
};

} // namespace Orvalis::GameLoop
