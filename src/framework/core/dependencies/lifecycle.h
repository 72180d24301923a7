#pragma once

#include "engine/core/task.h"
#include "framework/core/dependencies/context.h"

#include <memory>

/// The interfaces through which a DependencyManager drives a service, which implements any combination of them.
///
/// The awaitable form of an operation ends in `Async`, so one class can have both. The two kinds of initialisation
/// share `DeInitialize`: a class that has both gets that call twice.
namespace Orvalis::Framework::Core {

class RuntimeDataDelivery;

template <class TContext = IContext>
class IInitializable {
public:
    virtual ~IInitializable() = default;

    virtual void Initialize(Engine::Ref<TContext> context) = 0;
    virtual void DeInitialize() = 0;
};

/// Begins after every plain initialisation of its scope, and runs alongside the others of its kind.
template <class TContext = IContext>
class IInitializeWithContextAsync {
public:
    virtual ~IInitializeWithContextAsync() = default;

    virtual Engine::Task<> InitializeAsync(Engine::Ref<TContext> context) = 0;
    virtual void DeInitialize() = 0;
};

class IStarteable {
public:
    virtual ~IStarteable() = default;

    virtual void OnStart() = 0;
};

/// Begins after every plain start of its scope, and runs alongside the others of its kind.
class IStarteableAsync {
public:
    virtual ~IStarteableAsync() = default;

    virtual Engine::Task<> OnStartAsync() = 0;
};

class IUpdateable {
public:
    virtual ~IUpdateable() = default;

    virtual void OnUpdate() = 0;
};

/// Told whenever its scene comes to the top of the scene stack, and whenever it leaves it.
class IActivate {
public:
    virtual ~IActivate() = default;

    virtual Engine::Task<> Activate(std::shared_ptr<RuntimeDataDelivery> runtimeDataDelivery) = 0;
    virtual void DeActivate() = 0;
};

class IApplicationState {
public:
    virtual ~IApplicationState() = default;

    virtual void ApplicationPause(bool pause) = 0;
    virtual void ApplicationFocus(bool focus) = 0;
};

/// Marks a service of the application, as opposed to one of a scene.
class IService {
public:
    virtual ~IService() = default;
};

class IGameState {};
class IGameContext {};
class IPrioritizedStarteable : public IStarteable {};
enum class GameState { GameIsInitialized };

} // namespace Orvalis::Framework::Core
