#pragma once

#include "framework/jobs/job_processor.h"

#include <memory>
#include <utility>

namespace Orvalis::GameLoop {

class ILoadingProgressInfo {
public:
    virtual ~ILoadingProgressInfo() = default;

    /// The receiver at once hears the progress reached so far. A false reference withdraws it.
    virtual void SetProgressInfo(Engine::Ref<Quenwick::Core::Jobs::IJobProgressInfo> jobProgressBarWidget) = 0;
};

class ILoadingOperation : public ILoadingProgressInfo {
public:
    virtual Engine::Task<> Execute() = 0;
    /// Drops the queued jobs and the progress receiver; `fullReset` drops whatever else the operation remembers.
    virtual void ResetLoader(bool fullReset) = 0;
};

/// A loading operation that is a queue of jobs. A job's failure ends it and leaves the rest unrun.
class JobQueueOperation : public Engine::Object, public virtual ILoadingOperation {
public:
    Engine::Task<> Execute() override;
    void ResetLoader(bool fullReset) override;
    void SetProgressInfo(Engine::Ref<Quenwick::Core::Jobs::IJobProgressInfo> jobProgressBarWidget) override;

protected:
    void Enqueue(std::shared_ptr<Quenwick::Core::Jobs::Job> job) { m_LoadQueue->push_back(std::move(job)); }

private:
    std::shared_ptr<Quenwick::Core::Jobs::JobProcessor> m_JobProcessor =
        std::make_shared<Quenwick::Core::Jobs::JobProcessor>();
    std::shared_ptr<Quenwick::Core::Jobs::JobQueue> m_LoadQueue = std::make_shared<Quenwick::Core::Jobs::JobQueue>();
};

} // namespace Orvalis::GameLoop
