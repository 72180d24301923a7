/*
 * Turns scene loads and closes into job queues and runs them. The builders look up records, decide
 * from what is loaded at that moment, and append jobs in the order in which they are to run. The
 * stack and the list of loaded scenes change later, when jobs call back through
 * `ISceneLoadingInfo`. The queue for a load or for closing the top puts a loading scene in front
 * before it touches the others, and retires that scene last. The scene that the application was
 * launched with is adopted by running single jobs directly, without a queue.
 */
#include "framework/gameloop/scene_service.h"

#include "framework/gameloop/scene_jobs.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

using namespace Engine;
using namespace Orvalis::Framework::Core;
using namespace Orvalis::GameLoop::Jobs;
using Quenwick::Core::Jobs::IJobProgressInfo;

namespace Orvalis::GameLoop {

namespace {

// The jobs' weights in the progress display.
constexpr float kUnseen = 0;
constexpr float kStep = 1;
// `JobProcessor` divides each weight by the queue's sum: beside two steps, a load fills 3/5 of the
// bar, and an unseen job does not move it.
constexpr float kSceneLoad = 3;

template <class TJob, class... Arguments>
void Append(ISceneLoader& loader, const Arguments&... arguments) {
    loader.RegisterJob(std::make_shared<TJob>(arguments...));
}

void AppendLoad(ISceneLoader& loader, const SceneRecord& scene, float weight) {
    Append<LoadSceneJob>(loader, scene, LoadSceneMode::Additive, /*loadAsync=*/true, /*mainScene=*/true, weight);
}

bool IsKeptInCache(const SceneRecord& scene) {
    return scene->SceneId.Require()->KeepLoadedInCache;
}

SceneService::Delivery MakeDelivery(const DataObjects& sceneParams = {}) {
    const auto delivery = std::make_shared<RuntimeDataDelivery>();
    delivery->Register(sceneParams);
    return delivery;
}

[[noreturn]] void ThrowNotOnStack(std::string_view scene) {
    throw std::logic_error(fmt::format("Scene {} is not on stack!!!", scene));
}

} // namespace

void SceneService::Initialize(Ref<IContext> context, std::size_t capacity) {
    m_Context = std::move(context);
    m_LoadedScenes.reserve(capacity);
    m_SceneStack.reserve(capacity);
}

std::shared_ptr<ISceneOperation> SceneService::LoadScene(const SceneId& sceneId, LoadingType type,
                                                         const DataObjects& sceneParams) {
    // Only the stack is checked, so a scene that is merely kept in cache passes and is reused by
    // `OpenScene`.
    if (IsSceneOnStack(sceneId))
        throw std::logic_error(fmt::format("Scene {} is already loaded on stack!", sceneId.ToString()));

    const Delivery delivery = MakeDelivery(sceneParams);
    // A cast can put any number into the enum, and the choice below would take an unknown one for
    // Additive.
    if (type != LoadingType::Single && type != LoadingType::Additive)
        throw std::out_of_range(fmt::format("The parameter \"type\" is out of range: {}", static_cast<int>(type)));

    const auto loader = type == LoadingType::Single ? BuildSingleLoadQueue(sceneId, delivery)
                                                    : BuildAdditiveLoadQueue(sceneId, delivery);
    ProcessOperationQueue(loader).Require();
    return loader;
}

// As this is a coroutine, its exceptions reach the caller through the task. The ID is taken by
// value, so it outlives the stack entry that the jobs erase.
Task<> SceneService::CloseScene(SceneId closeSceneId) {
    if (!IsSceneOnStack(closeSceneId))
        ThrowNotOnStack(closeSceneId.ToString());
    // Closing the top uncovers another scene, which must be activated behind a loading scene. A
    // lower scene is inactive already, so it is taken off without any change on display.
    if (closeSceneId == m_SceneStack.back())
        co_return co_await ProcessOperationQueue(BuildCloseTopQueue());

    const auto loader = std::make_shared<SceneLoader>();
    TakeOffStack(GetLoaded(closeSceneId), *loader);
    co_await ProcessOperationQueue(loader);
}

Task<> SceneService::CloseTopSceneAsync() {
    if (m_SceneStack.empty())
        ThrowNotOnStack("");
    co_await CloseScene(m_SceneStack.back());
}

Task<> SceneService::ProcessOperationQueue(std::shared_ptr<ISceneLoader> sceneLoader) {
    m_CurrentOperation = sceneLoader;
    co_await sceneLoader->Execute();
    sceneLoader->ResetLoader(false);
    m_CurrentOperation = nullptr;
}

void SceneService::SetProgressInfo(Ref<IJobProgressInfo> jobProgressInfo) {
    if (m_CurrentOperation)
        m_CurrentOperation->SetProgressInfo(std::move(jobProgressInfo));
}

Task<> SceneService::RegisterLoadedScene(SceneRecord loadContext) {
    // The ID goes on the stack before the record is registered. A later load needs both, because
    // it looks up the record of the top scene.
    m_SceneStack.push_back(loadContext->SceneId);
    return std::make_shared<RegisterLoadedSceneJob>(this, loadContext, kUnseen)->Execute();
}

Task<> SceneService::SceneInit(SceneRecord loadContext) {
    return std::make_shared<InitializeSceneJob>(loadContext, m_Context, kStep)->Execute();
}

Task<> SceneService::StartScene(SceneRecord loadContext) {
    return std::make_shared<StartSceneJob>(loadContext, kStep)->Execute();
}

Task<> SceneService::ActivateScene(SceneRecord loadContext, DataObjects sceneParams) {
    return std::make_shared<ActivateSceneJob>(loadContext, MakeDelivery(sceneParams), kStep)->Execute();
}

bool SceneService::IsSceneOnStack(const SceneId& sceneId) const {
    return std::ranges::find(m_SceneStack, sceneId) != m_SceneStack.end();
}

void SceneService::RemoveSceneFromStackJob(const SceneId& sceneId) {
    // An ID that is not on the stack is ignored.
    if (const auto entry = std::ranges::find(m_SceneStack, sceneId); entry != m_SceneStack.end())
        m_SceneStack.erase(entry);
}

void SceneService::RegisterLoaded(const SceneRecord& context) {
    if (FindLoaded(context->SceneId))
        throw std::invalid_argument(fmt::format("Scene {} is registered already", context->SceneId.ToString()));
    m_LoadedScenes.push_back(context);
}

void SceneService::UnRegisterLoaded(const SceneRecord& context) {
    // The record is found by ID, not by pointer. The lookup returns its own shared pointer, so the
    // value compared stays valid while the vector shifts. For an unregistered ID it is null, which
    // matches no entry.
    std::erase(m_LoadedScenes, FindLoaded(context->SceneId));
}

SceneRecord SceneService::FindLoaded(const SceneId& sceneId) const {
    const auto found = std::ranges::find(m_LoadedScenes, sceneId, &LoadedSceneContext::SceneId);
    return found == m_LoadedScenes.end() ? nullptr : *found;
}

SceneRecord SceneService::GetLoaded(const SceneId& sceneId) const {
    if (SceneRecord scene = FindLoaded(sceneId))
        return scene;
    throw std::out_of_range(fmt::format("Scene {} is not loaded", sceneId.ToString()));
}

std::shared_ptr<ISceneLoader> SceneService::BuildSingleLoadQueue(const SceneId& sceneId, const Delivery& dataDelivery) {
    return BuildLoadQueue(sceneId, dataDelivery, LoadingType::Single);
}

std::shared_ptr<ISceneLoader> SceneService::BuildAdditiveLoadQueue(const SceneId& sceneId,
                                                                   const Delivery& dataDelivery) {
    return BuildLoadQueue(sceneId, dataDelivery, LoadingType::Additive);
}

// For an Additive load with neither scene loaded, the appended weights are 1 + 1 for starting and
// activating the loading scene and 3 + 1 + 1 for loading, initialising and starting the target, so
// 7. A Single load adds 2 for each scene that it unloads.
std::shared_ptr<ISceneLoader> SceneService::BuildLoadQueue(const SceneId& sceneId, const Delivery& dataDelivery,
                                                           LoadingType type) {
    if (m_SceneStack.empty())
        throw std::logic_error("A scene load needs a scene on the stack");

    const auto loader = std::make_shared<SceneLoader>();
    const SceneRecord loading = SetupLoadingScene(sceneId.Require()->LoadingScene, *loader);
    Append<ActivateSceneJob>(*loader, loading, dataDelivery, kStep);
    // Only the top scene is active, so the others need no such job. A missing record throws here,
    // before any job has run.
    Append<DeActivateSceneJob>(*loader, GetLoaded(m_SceneStack.back()), kUnseen);

    if (type == LoadingType::Single) {
        // Goes from the top down. The jobs are only queued, so the stack does not change under the
        // iterator. Scenes are unloaded here even if their setting keeps them in cache.
        for (auto entry = m_SceneStack.rbegin(); entry != m_SceneStack.rend(); ++entry) {
            const SceneRecord scene = GetLoaded(*entry);
            // The loading scene may itself be on the stack, and the jobs queued after this loop
            // still use it.
            if (scene == loading)
                continue;
            Append<Jobs::RemoveSceneFromStackJob>(*loader, this, scene, kUnseen);
            Unload(scene, kStep, *loader);
        }
    }

    const SceneRecord target = OpenScene(sceneId, dataDelivery, *loader);
    Append<DeActivateSceneJob>(*loader, loading, kUnseen);
    CleanupLoadingScene(loading, *loader);
    // This wait is what keeps the operation running until the target leaves the stack.
    loader->RegisterSceneDeActivateJob(std::make_shared<WaitForSceneOnStack>(this, target, kUnseen));
    return loader;
}

std::shared_ptr<ISceneLoader> SceneService::BuildCloseTopQueue() {
    // With a single scene, nothing would be left to activate. `CloseScene` has ruled out an empty
    // stack, so the index below stays in range.
    if (m_SceneStack.size() == 1)
        throw std::logic_error("There is no scene is not on stack!!!");

    const SceneRecord closing = GetLoaded(m_SceneStack.back());
    const SceneRecord under = GetLoaded(m_SceneStack[m_SceneStack.size() - 2]);
    const Delivery delivery = MakeDelivery();

    const auto loader = std::make_shared<SceneLoader>();
    const SceneRecord loading = SetupLoadingScene(under->SceneId.Require()->LoadingScene, *loader);
    Append<ActivateSceneJob>(*loader, loading, delivery, kStep);
    Append<DeActivateSceneJob>(*loader, closing, kUnseen);
    TakeOffStack(closing, *loader);
    loader->SetLoader(under);
    // The scene below was never unloaded, so activating it is enough. If neither the closing nor
    // the loading scene is cached, the weights are 1 + 1 for the loading scene, 1 for the unload
    // and 1 here, so 4.
    Append<ActivateSceneJob>(*loader, under, delivery, kStep);
    Append<DeActivateSceneJob>(*loader, loading, kUnseen);
    CleanupLoadingScene(loading, *loader);
    return loader;
}

SceneRecord SceneService::SetupLoadingScene(const SceneId& loadingSceneId, ISceneLoader& sceneLoader) {
    // A loaded one has been initialised and started already; the caller only has to activate it.
    if (SceneRecord cached = FindLoaded(loadingSceneId))
        return cached;

    const auto loading = std::make_shared<LoadedSceneContext>(loadingSceneId);
    AppendLoad(sceneLoader, loading, kUnseen);
    Append<InitializeSceneJob>(sceneLoader, loading, m_Context, kUnseen);
    Append<RegisterLoadedSceneJob>(sceneLoader, this, loading, kUnseen);
    Append<StartSceneJob>(sceneLoader, loading, kStep);
    // `FindLoaded` cannot find this record until the queued registration has run, so callers must
    // pass on the returned pointer.
    return loading;
}

// Expects the caller to have queued the deactivation first. A cached loading scene stays
// registered for the next operation.
void SceneService::CleanupLoadingScene(const SceneRecord& loadingContext, ISceneLoader& sceneLoader) {
    if (IsKeptInCache(loadingContext))
        return;
    Append<FinishSceneJob>(sceneLoader, loadingContext, kUnseen);
    Append<DeInitializeSceneJob>(sceneLoader, loadingContext, kUnseen);
    Append<UnRegisterLoadedSceneJob>(sceneLoader, this, loadingContext, kUnseen);
    Append<LoadCleanupJob>(sceneLoader, kUnseen);
    Append<UnloadSceneJob>(sceneLoader, loadingContext, kUnseen);
}

SceneRecord SceneService::OpenScene(const SceneId& sceneId, const Delivery& dataDelivery, ISceneLoader& sceneLoader) {
    const SceneRecord cached = FindLoaded(sceneId);
    const SceneRecord target = cached ? cached : std::make_shared<LoadedSceneContext>(sceneId);
    // A cached target skips loading, registration, initialisation and start, and is only put on
    // the stack and activated.
    if (!cached) {
        AppendLoad(sceneLoader, target, kSceneLoad);
        Append<RegisterLoadedSceneJob>(sceneLoader, this, target, kUnseen);
        Append<InitializeSceneJob>(sceneLoader, target, m_Context, kStep);
    }

    sceneLoader.SetLoader(target);
    Append<Jobs::AddSceneToStackJob>(sceneLoader, this, target, kUnseen);
    // The activation is handed to the loader separately, not appended to the queue.
    sceneLoader.RegisterSceneActivateJob(std::make_shared<ActivateSceneJob>(target, dataDelivery, kStep));
    if (!cached)
        Append<StartSceneJob>(sceneLoader, target, kStep);
    return target;
}

void SceneService::TakeOffStack(const SceneRecord& scene, ISceneLoader& sceneLoader) {
    Append<Jobs::RemoveSceneFromStackJob>(sceneLoader, this, scene, kUnseen);
    if (!IsKeptInCache(scene))
        Unload(scene, kUnseen, sceneLoader);
}

// Unlike `CleanupLoadingScene`, this keeps the record registered until the unload job has run.
void SceneService::Unload(const SceneRecord& scene, float deInitializeWeight, ISceneLoader& sceneLoader) {
    Append<FinishSceneJob>(sceneLoader, scene, kUnseen);
    Append<DeInitializeSceneJob>(sceneLoader, scene, deInitializeWeight);
    Append<UnloadSceneJob>(sceneLoader, scene, kStep);
    Append<UnRegisterLoadedSceneJob>(sceneLoader, this, scene, kUnseen);
}

} // namespace Orvalis::GameLoop
