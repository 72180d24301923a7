#include "framework/gameloop/scene_loader.h"

#include "engine/core/waits.h"

#include <fmt/format.h>

#include <stdexcept>

using namespace Engine;

namespace Orvalis::GameLoop {

void SceneLoader::RegisterSceneActivateJob(JobPtr job) {
    RegisterMarkedJob(m_SceneActivateJob, std::move(job), "Activate");
}

void SceneLoader::RegisterSceneDeActivateJob(JobPtr job) {
    RegisterMarkedJob(m_SceneDeActivateJob, std::move(job), "DeActivate");
}

void SceneLoader::RegisterMarkedJob(JobPtr& mark, JobPtr job, std::string_view kind) {
    if (mark) {
        throw std::logic_error(fmt::format("Scene {} Job already registered!!! Multiple jobs or job change is not "
                                           "supported and may lead to unwanted behaviour!",
                                           kind));
    }
    mark = job;
    RegisterJob(std::move(job));
}

void SceneLoader::ResetLoader(bool fullReset) {
    JobQueueOperation::ResetLoader(fullReset);
    if (!fullReset)
        return;
    m_LoadingContext = nullptr;
    m_SceneActivateJob = nullptr;
    m_SceneDeActivateJob = nullptr;
}

Task<Ref<IScene>> SceneLoader::WaitForJob(JobPtr job) {
    if (!job) {
        throw std::logic_error(
            "Scene Start Job doesn't registered!!! If you want to wait for start you have to register start job!");
    }
    co_await WaitUntil([&] { return job->IsDone(); });
    co_return m_LoadingContext ? m_LoadingContext->MainScene : nullptr;
}

} // namespace Orvalis::GameLoop
