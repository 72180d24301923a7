#pragma once

#include "framework/jobs/job.h"

#include <deque>
#include <memory>

namespace Quenwick::Core::Jobs {

using JobQueue = std::deque<std::shared_ptr<Job>>;

/// Runs jobs one after another, and turns their own progress into one overall progress by their weights.
class JobProcessor final : public Engine::Object, public IJobProgressInfo {
public:
    /// Takes from the queue the jobs that it holds now, and forgets the receiver after the last.
    /// A job's failure ends the run; the jobs behind it stay queued.
    Engine::Task<> Execute(std::shared_ptr<JobQueue> jobQueue);
    bool IsRunning() const { return m_Running; }

    /// Sets the receiver, which at once hears what the finished jobs have reached. A destroyed one hears no more.
    void SetProgressInfo(Engine::Ref<IJobProgressInfo> info);
    /// Reports the overall progress, given the current job's own.
    void SetProgress(float progress) const;
    void CleanUp() { m_JobProgressInfo = nullptr; }

private:
    void OnProgressChange(float progress) override { SetProgress(progress); }

    Engine::Ref<IJobProgressInfo> m_JobProgressInfo;
    float m_CompletedProgress = 0;
    float m_OneProgressPart = 0;
    float m_JobProgressPart = 0;
    bool m_Running = false;
};

} // namespace Quenwick::Core::Jobs
