#pragma once

#include "framework/core/dependencies/runtime_data_delivery.h"
#include "framework/gameloop/scene_loader.h"
#include "framework/gameloop/scene_loading_info.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Orvalis::GameLoop {

enum class LoadingType {
    Single,   ///< The new scene replaces every scene on the stack.
    Additive, ///< The new scene goes on top; those under it stay loaded, but inactive.
};

/// Keeps the stack of open scenes, and turns every change of it into a queue of jobs behind a loading scene.
///
/// A scene can be loaded without being on the stack: a loading scene is, and so is a closed one that its setting keeps
/// in cache. Operations are not serialised, so none may be started while another still loads or unloads something.
class SceneService : public Engine::Object, public ISceneLoadingInfo {
public:
    using SceneId = Settings::GameLoop::SceneSettingId;
    using SceneRecord = std::shared_ptr<LoadedSceneContext>;
    using Delivery = std::shared_ptr<Framework::Core::RuntimeDataDelivery>;

    /// `context` is what every scene's root is initialised with.
    void Initialize(Engine::Ref<Framework::Core::IContext> context, std::size_t capacity);

    /// Starts the load and returns at once. Throws if the scene is on the stack. A later failure leaves no scene that
    /// can go on, so it ends the launch. The parameters reach the scene's services when it is activated.
    std::shared_ptr<ISceneOperation> LoadScene(const SceneId& sceneId, LoadingType type,
                                               const Framework::Core::DataObjects& sceneParams = {});
    /// Fails for a scene that is not on the stack, and for the only one.
    Engine::Task<> CloseScene(SceneId closeSceneId);
    /// A failure leaves no scene that can go on, so it ends the launch.
    void CloseTopScene() { CloseTopSceneAsync().Require(); }

    bool IsSceneOnStack(const SceneId& sceneId) const override;
    /// Reaches the current operation, if there is one.
    void SetProgressInfo(Engine::Ref<Quenwick::Core::Jobs::IJobProgressInfo> jobProgressInfo) override;

    /// The four steps, in order, that adopt the scene with which the application was launched.
    Engine::Task<> RegisterLoadedScene(SceneRecord loadContext);
    Engine::Task<> SceneInit(SceneRecord loadContext);
    Engine::Task<> StartScene(SceneRecord loadContext);
    Engine::Task<> ActivateScene(SceneRecord loadContext, Framework::Core::DataObjects sceneParams = {});

protected:
    virtual std::shared_ptr<ISceneLoader> BuildSingleLoadQueue(const SceneId& sceneId, const Delivery& dataDelivery);
    virtual std::shared_ptr<ISceneLoader> BuildAdditiveLoadQueue(const SceneId& sceneId, const Delivery& dataDelivery);

    Engine::Ref<Framework::Core::IContext> m_Context;

private:
    void RegisterLoaded(const SceneRecord& context) override;
    void UnRegisterLoaded(const SceneRecord& context) override;
    void AddSceneToStackJob(const SceneId& sceneId) override { m_SceneStack.push_back(sceneId); }
    void RemoveSceneFromStackJob(const SceneId& sceneId) override;

    /// Null for a scene that is not loaded.
    SceneRecord FindLoaded(const SceneId& sceneId) const;
    SceneRecord GetLoaded(const SceneId& sceneId) const;

    std::shared_ptr<ISceneLoader> BuildLoadQueue(const SceneId& sceneId, const Delivery& dataDelivery,
                                                 LoadingType type);
    std::shared_ptr<ISceneLoader> BuildCloseTopQueue();
    /// Each of these appends jobs to the loader.
    SceneRecord SetupLoadingScene(const SceneId& loadingSceneId, ISceneLoader& sceneLoader);
    void CleanupLoadingScene(const SceneRecord& loadingContext, ISceneLoader& sceneLoader);
    SceneRecord OpenScene(const SceneId& sceneId, const Delivery& dataDelivery, ISceneLoader& sceneLoader);
    void TakeOffStack(const SceneRecord& scene, ISceneLoader& sceneLoader);
    void Unload(const SceneRecord& scene, float deInitializeWeight, ISceneLoader& sceneLoader);

    Engine::Task<> CloseTopSceneAsync();
    /// A load runs for as long as its scene stays on the stack.
    Engine::Task<> ProcessOperationQueue(std::shared_ptr<ISceneLoader> sceneLoader);

    std::vector<SceneRecord> m_LoadedScenes;
    /// The bottom first.
    std::vector<SceneId> m_SceneStack;
    /// The one started last, until any operation ends.
    Engine::Ref<ILoadingOperation> m_CurrentOperation;
};

} // namespace Orvalis::GameLoop
