#pragma once

#include "framework/gameloop/loaded_scene_context.h"
#include "framework/gameloop/loading_operation.h"

#include <memory>
#include <string_view>
#include <utility>

namespace Orvalis::GameLoop {

/// A scene load, as its caller sees it. A wait that is over already ends at once; if the load fails, it never ends.
class ISceneOperation {
public:
    virtual ~ISceneOperation() = default;

    /// Until the scene is active, which is before a newly loaded one has started.
    virtual Engine::Task<Engine::Ref<IScene>> WaitForSceneActivate() = 0;
    /// Until the scene has left the stack again.
    virtual Engine::Task<Engine::Ref<IScene>> WaitForSceneDeActivate() = 0;
};

class ISceneLoader : public virtual ILoadingOperation, public ISceneOperation {
public:
    using JobPtr = std::shared_ptr<Quenwick::Core::Jobs::Job>;

    virtual void RegisterJob(JobPtr job) = 0;
    /// Each appends a job and marks it as the one that its wait watches. Throws if one is marked already.
    virtual void RegisterSceneActivateJob(JobPtr job) = 0;
    virtual void RegisterSceneDeActivateJob(JobPtr job) = 0;
    /// The scene whose root the waits return.
    virtual void SetLoader(std::shared_ptr<LoadedSceneContext> context) = 0;
};

/// One load or close: built once, run once.
class SceneLoader final : public JobQueueOperation, public ISceneLoader {
public:
    void RegisterJob(JobPtr job) override { Enqueue(std::move(job)); }
    void RegisterSceneActivateJob(JobPtr job) override;
    void RegisterSceneDeActivateJob(JobPtr job) override;
    void SetLoader(std::shared_ptr<LoadedSceneContext> context) override { m_LoadingContext = std::move(context); }
    void ResetLoader(bool fullReset) override;

    Engine::Task<Engine::Ref<IScene>> WaitForSceneActivate() override { return WaitForJob(m_SceneActivateJob); }
    Engine::Task<Engine::Ref<IScene>> WaitForSceneDeActivate() override { return WaitForJob(m_SceneDeActivateJob); }

private:
    void RegisterMarkedJob(JobPtr& mark, JobPtr job, std::string_view kind);
    Engine::Task<Engine::Ref<IScene>> WaitForJob(JobPtr job);

    JobPtr m_SceneDeActivateJob;
    JobPtr m_SceneActivateJob;
    std::shared_ptr<LoadedSceneContext> m_LoadingContext;
};

} // namespace Orvalis::GameLoop
