#pragma once

#include "framework/gameloop/scene_loading_info.h"
#include "framework/jobs/job.h"

#include <memory>

/// The steps out of which the scene service builds its operations. Each takes its progress weight last.
namespace Orvalis::GameLoop::Jobs {

using SceneRecord = std::shared_ptr<LoadedSceneContext>;

/// A job on one scene.
class SceneJob : public Quenwick::Core::Jobs::Job {
public:
    SceneJob(SceneRecord loadContext, float weight);

protected:
    void OnReset() override { m_LoadContext = nullptr; }

    SceneRecord m_LoadContext;
};

/// A job that waits for the engine to load or unload a scene. It takes the first notification for its own, so two of a
/// kind must never be under way together.
class EngineSceneJob : public SceneJob {
public:
    using SceneJob::SceneJob;

    float CurrentProgress() const;

protected:
    /// Reports the progress every frame until `m_ProcessDone`; fails if the engine's operation does.
    Engine::Task<> WaitForEngine();
    void OnReset() override;

    /// Null for an immediate load.
    std::shared_ptr<const Engine::AsyncOperation> m_Operation;
    bool m_ProcessDone = false;
};

class LoadSceneJob final : public EngineSceneJob {
public:
    /// With `mainScene` the loaded scene becomes the engine's active one.
    LoadSceneJob(SceneRecord loadContext, Engine::LoadSceneMode loadMode, bool loadAsync, bool mainScene, float weight);

private:
    Engine::Task<> OnExecute() override;
    void SceneLoaded(const Engine::Ref<Engine::Scene>& scene, Engine::LoadSceneMode mode);

    Engine::LoadSceneMode m_LoadMode;
    bool m_LoadAsync;
    bool m_MainScene;
};

/// Unloads nothing if the scene has no root.
class UnloadSceneJob final : public EngineSceneJob {
public:
    using EngineSceneJob::EngineSceneJob;

private:
    Engine::Task<> OnExecute() override;
    void OnReset() override;
    void SceneUnloaded(const Engine::Ref<Engine::Scene>&) { m_ProcessDone = true; }
};

/// Records the root objects, finds the scene's root among them and initialises it.
class InitializeSceneJob final : public SceneJob {
public:
    InitializeSceneJob(SceneRecord loadContext, Engine::Ref<Framework::Core::IContext> context, float weight);

private:
    Engine::Task<> OnExecute() override;
    void OnReset() override;

    Engine::Ref<Framework::Core::IContext> m_Context;
};

/// Gives the root objects the switches that they were loaded with, and activates the scene.
class ActivateSceneJob final : public SceneJob {
public:
    ActivateSceneJob(SceneRecord loadContext, std::shared_ptr<Framework::Core::RuntimeDataDelivery> dataDelivery,
                     float weight);

private:
    Engine::Task<> OnExecute() override;
    void OnReset() override;

    std::shared_ptr<Framework::Core::RuntimeDataDelivery> m_DataDelivery;
};

/// De-activates the scene and switches its root objects off.
class DeActivateSceneJob final : public SceneJob {
public:
    using SceneJob::SceneJob;

private:
    Engine::Task<> OnExecute() override;
};

class StartSceneJob final : public SceneJob {
public:
    using SceneJob::SceneJob;

private:
    Engine::Task<> OnExecute() override { return m_LoadContext->MainScene->StartScene(); }
};

class FinishSceneJob final : public SceneJob {
public:
    using SceneJob::SceneJob;

private:
    Engine::Task<> OnExecute() override;
};

class DeInitializeSceneJob final : public SceneJob {
public:
    using SceneJob::SceneJob;

private:
    Engine::Task<> OnExecute() override;
};

/// A job on the scene service's books.
class SceneServiceJob : public SceneJob {
public:
    SceneServiceJob(Engine::Ref<ISceneLoadingInfo> sceneLoader, SceneRecord loadContext, float weight);

protected:
    void OnReset() override;

    Engine::Ref<ISceneLoadingInfo> m_SceneLoader;
};

class RegisterLoadedSceneJob final : public SceneServiceJob {
public:
    using SceneServiceJob::SceneServiceJob;

private:
    Engine::Task<> OnExecute() override;
};

class UnRegisterLoadedSceneJob final : public SceneServiceJob {
public:
    using SceneServiceJob::SceneServiceJob;

private:
    Engine::Task<> OnExecute() override;
};

class AddSceneToStackJob final : public SceneServiceJob {
public:
    using SceneServiceJob::SceneServiceJob;

private:
    Engine::Task<> OnExecute() override;
};

class RemoveSceneFromStackJob final : public SceneServiceJob {
public:
    using SceneServiceJob::SceneServiceJob;

private:
    Engine::Task<> OnExecute() override;
};

/// Lasts for as long as the scene is on the stack.
class WaitForSceneOnStack final : public SceneServiceJob {
public:
    using SceneServiceJob::SceneServiceJob;

private:
    Engine::Task<> OnExecute() override;
};

/// Frees the assets that nothing refers to any more.
class LoadCleanupJob final : public Quenwick::Core::Jobs::Job {
public:
    explicit LoadCleanupJob(float weight) { SetLoadProgressWeight(weight); }

private:
    Engine::Task<> OnExecute() override;
    void OnReset() override {}
};

} // namespace Orvalis::GameLoop::Jobs
