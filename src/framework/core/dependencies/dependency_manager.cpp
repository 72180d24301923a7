#include "framework/core/dependencies/dependency_manager.h"

#include "engine/core/waits.h"

#include <cstddef>
#include <stdexcept>

using namespace Engine;

namespace Orvalis::Framework::Core {

namespace {

/// Calls every service of the list that is not destroyed. A call may change the list.
template <class T, class Call>
void ForEach(const std::vector<Ref<T>>& services, Call call) {
    for (std::size_t i = 0; i < services.size(); ++i) {
        if (T* service = services[i].Get())
            call(*service);
    }
}

template <class T>
void AddIfImplemented(std::vector<Ref<T>>& services, const Ref<Object>& dependency) {
    if (const Ref<T> service = dependency.As<T>())
        services.push_back(service);
}

} // namespace

DependencyManager::~DependencyManager() {
    for (const DependencyDescriptor& filing : Filings()) {
        if (filing.Owned)
            filing.Owned->MarkDestroyed();
    }
}

void DependencyManager::Enroll(const Dependencies& dependencies) {
    for (const DependencyDescriptor& dependency : dependencies)
        m_Dependencies.push_back(dependency.Instance);
    Register(dependencies);
}

Task<> DependencyManager::Initialize() {
    m_InitRunning = true;
    ForEach(m_Dependencies, [this](Object& dependency) { InitializeDependency(&dependency); });

    std::vector<Task<>> tasks;
    ForEach(m_IInitializeAsync, [&](auto& service) { tasks.push_back(service.InitializeAsync(m_Context)); });
    co_await WhenAll(std::move(tasks));
    if (!m_InitRunning) // de-initialised meanwhile
        co_return;

    OnDependenciesInitialized();
    m_Initialized = true;
    m_InitRunning = false;
}

void DependencyManager::InitializeDependency(const Ref<Object>& dependency) {
    if (const auto service = dependency.As<IInitializable<IContext>>()) {
        service->Initialize(m_Context);
        m_Initializable.push_back(service);
    }
    AddIfImplemented(m_IInitializeAsync, dependency);
    AddIfImplemented(m_Updateable, dependency);
    if (const auto service = dependency.As<IStarteable>())
        AddStarteable(service);
    if (const auto service = dependency.As<IStarteableAsync>())
        AddStarteableAsync(service);
    AddIfImplemented(m_Activate, dependency);
    AddIfImplemented(m_ApplicationState, dependency);
    OnDependencyInitialize(dependency);
}

void DependencyManager::DeInitialize() {
    m_InitRunning = false;
    m_Initialized = false;
    m_Started = false;
    ForEach(m_Initializable, [](auto& service) { service.DeInitialize(); });
    ForEach(m_IInitializeAsync, [](auto& service) { service.DeInitialize(); });

    m_Dependencies.clear();
    m_Initializable.clear();
    m_IInitializeAsync.clear();
    m_Updateable.clear();
    m_Starteable.clear();
    m_StarteableAsync.clear();
    OnDeinitialize();
}

Task<> DependencyManager::Start() {
    if (!m_Initialized)
        throw std::logic_error("Start is called too early!!! Wait for init to finish!!!");

    ForEach(m_Starteable, [](IStarteable& service) { service.OnStart(); });

    std::vector<Task<>> tasks;
    ForEach(m_StarteableAsync, [&](IStarteableAsync& service) { tasks.push_back(service.OnStartAsync()); });
    co_await WhenAll(std::move(tasks));
    m_Started = true;
}

void DependencyManager::OnUpdate() {
    if (m_Started)
        ForEach(m_Updateable, [](IUpdateable& service) { service.OnUpdate(); });
}

Task<> DependencyManager::Activate(std::shared_ptr<RuntimeDataDelivery> dataDelivery) {
    for (const Ref<IActivate>& service : std::vector(m_Activate)) {
        if (service)
            co_await service->Activate(dataDelivery);
    }
}

void DependencyManager::DeActivate() {
    ForEach(m_Activate, [](IActivate& service) { service.DeActivate(); });
}

void DependencyManager::ApplicationPause(bool pause) {
    ForEach(m_ApplicationState, [&](IApplicationState& service) { service.ApplicationPause(pause); });
}

void DependencyManager::ApplicationFocus(bool focus) {
    ForEach(m_ApplicationState, [&](IApplicationState& service) { service.ApplicationFocus(focus); });
}

} // namespace Orvalis::Framework::Core
