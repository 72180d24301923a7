#include "framework/gameloop/scene_jobs.h"

#include "engine/core/waits.h"

#include <exception>
#include <stdexcept>
#include <utility>

using namespace Engine;
using namespace Orvalis::Framework::Core;

namespace Orvalis::GameLoop::Jobs {

namespace {

/// Listens to an event for as long as it lives.
template <class... Args>
class ScopedListener {
public:
    ScopedListener(Event<Args...>& event, typename Event<Args...>::Listener listener)
        : m_Event(event), m_Listener(std::move(listener)) {
        m_Event.Add(m_Listener);
    }
    ScopedListener(const ScopedListener&) = delete;
    ScopedListener& operator=(const ScopedListener&) = delete;
    ~ScopedListener() { m_Event.Remove(m_Listener); }

private:
    Event<Args...>& m_Event;
    Delegate<Args...> m_Listener;
};

} // namespace

SceneJob::SceneJob(SceneRecord loadContext, float weight) : m_LoadContext(std::move(loadContext)) {
    SetLoadProgressWeight(weight);
}

float EngineSceneJob::CurrentProgress() const {
    if (m_Operation)
        return m_Operation->Progress;
    return m_ProcessDone ? 1 : 0;
}

Task<> EngineSceneJob::WaitForEngine() {
    while (!m_ProcessDone) {
        co_await NextFrame();
        if (m_Operation && m_Operation->Failure)
            std::rethrow_exception(m_Operation->Failure);
        SetProgress(CurrentProgress());
    }
}

void EngineSceneJob::OnReset() {
    SceneJob::OnReset();
    m_Operation = nullptr;
}

LoadSceneJob::LoadSceneJob(SceneRecord loadContext, LoadSceneMode loadMode, bool loadAsync, bool mainScene,
                           float weight)
    : EngineSceneJob(std::move(loadContext), weight),
      m_LoadMode(loadMode),
      m_LoadAsync(loadAsync),
      m_MainScene(mainScene) {}

Task<> LoadSceneJob::OnExecute() {
    const ScopedListener listener(Scenes::OnLoaded(), {this, &LoadSceneJob::SceneLoaded});
    if (m_LoadAsync)
        m_Operation = Scenes::LoadAsync(m_LoadContext->SceneName(), m_LoadMode);
    else
        Scenes::Load(m_LoadContext->SceneName(), m_LoadMode);
    co_await WaitForEngine();
}

void LoadSceneJob::SceneLoaded(const Ref<Scene>& scene, LoadSceneMode /*mode*/) {
    m_ProcessDone = true;
    m_LoadContext->Scene = scene;
    if (m_MainScene)
        Scenes::SetActive(scene);
}

Task<> UnloadSceneJob::OnExecute() {
    if (!m_LoadContext->MainScene)
        co_return;
    const ScopedListener listener(Scenes::OnUnloaded(), {this, &UnloadSceneJob::SceneUnloaded});
    m_Operation = Scenes::UnloadAsync(m_LoadContext->Scene);
    co_await WaitForEngine();
}

void UnloadSceneJob::OnReset() {
    EngineSceneJob::OnReset();
    m_ProcessDone = false;
}

InitializeSceneJob::InitializeSceneJob(SceneRecord loadContext, Ref<IContext> context, float weight)
    : SceneJob(std::move(loadContext), weight), m_Context(std::move(context)) {}

Task<> InitializeSceneJob::OnExecute() {
    m_LoadContext->InitRoot();
    const Ref<IScene> root = m_LoadContext->FindRootObject<IScene>();
    if (!root)
        throw std::runtime_error("Scene object is missing in scene!!!");
    co_await root->Initialize(m_Context);
    m_LoadContext->MainScene = root;
}

void InitializeSceneJob::OnReset() {
    SceneJob::OnReset();
    m_Context = nullptr;
}

ActivateSceneJob::ActivateSceneJob(SceneRecord loadContext, std::shared_ptr<RuntimeDataDelivery> dataDelivery,
                                   float weight)
    : SceneJob(std::move(loadContext), weight), m_DataDelivery(std::move(dataDelivery)) {}

Task<> ActivateSceneJob::OnExecute() {
    for (const auto& [object, wasActive] : m_LoadContext->RootObjects) {
        if (object)
            object->SetActive(wasActive);
    }
    Scenes::SetActive(m_LoadContext->Scene);
    return m_LoadContext->MainScene->Activate(m_DataDelivery);
}

void ActivateSceneJob::OnReset() {
    SceneJob::OnReset();
    m_DataDelivery = nullptr;
}

Task<> DeActivateSceneJob::OnExecute() {
    m_LoadContext->MainScene->DeActivate();
    for (const LoadedSceneContext::RootObject& root : m_LoadContext->RootObjects) {
        if (root.Object)
            root.Object->SetActive(false);
    }
    return {};
}

Task<> FinishSceneJob::OnExecute() {
    m_LoadContext->MainScene->FinishScene();
    return {};
}

Task<> DeInitializeSceneJob::OnExecute() {
    m_LoadContext->MainScene->DeInitialize();
    return {};
}

SceneServiceJob::SceneServiceJob(Ref<ISceneLoadingInfo> sceneLoader, SceneRecord loadContext, float weight)
    : SceneJob(std::move(loadContext), weight), m_SceneLoader(std::move(sceneLoader)) {}

void SceneServiceJob::OnReset() {
    SceneJob::OnReset();
    m_SceneLoader = nullptr;
}

Task<> RegisterLoadedSceneJob::OnExecute() {
    m_SceneLoader->RegisterLoaded(m_LoadContext);
    return {};
}

Task<> UnRegisterLoadedSceneJob::OnExecute() {
    m_SceneLoader->UnRegisterLoaded(m_LoadContext);
    return {};
}

Task<> AddSceneToStackJob::OnExecute() {
    m_SceneLoader->AddSceneToStackJob(m_LoadContext->SceneId);
    return {};
}

Task<> RemoveSceneFromStackJob::OnExecute() {
    m_SceneLoader->RemoveSceneFromStackJob(m_LoadContext->SceneId);
    return {};
}

Task<> WaitForSceneOnStack::OnExecute() {
    co_await WaitWhile([this] { return m_SceneLoader->IsSceneOnStack(m_LoadContext->SceneId); });
}

Task<> LoadCleanupJob::OnExecute() {
    const auto operation = Scenes::UnloadUnusedAssetsAsync();
    SetProgress(0.5f);
    co_await WaitUntil([&] { return operation->IsDone; });
}

} // namespace Orvalis::GameLoop::Jobs
