/*
 * Runs a queue in order, adding each finished job's share to the base on which the next one
 * reports.
 */
#include "framework/jobs/job_processor.h"

#include <cstddef>
#include <utility>

using namespace Engine;

namespace Quenwick::Core::Jobs {

Task<> JobProcessor::Execute(std::shared_ptr<JobQueue> jobQueue) {
    float weightSum = 0;
    for (const std::shared_ptr<Job>& job : *jobQueue)
        weightSum += job->LoadProgressWeight();

    m_Running = true;
    m_CompletedProgress = 0;
    m_JobProgressPart = 0;
    // Weights 3, 1 and 0 give a unit of 1/4, so the jobs fill 0.75, 0.25 and nothing. A zero sum
    // keeps progress at 0.
    m_OneProgressPart = weightSum > 0 ? 1 / weightSum : 0;

    // The count is fixed at the start, so jobs appended during the run stay queued.
    for (std::size_t left = jobQueue->size(); left > 0 && !jobQueue->empty(); --left) {
        const std::shared_ptr<Job> job = std::move(jobQueue->front());
        jobQueue->pop_front();

        job->SetProgressInfo(this);
        m_JobProgressPart = m_OneProgressPart * job->LoadProgressWeight();
        co_await job->Execute();
        m_CompletedProgress += m_JobProgressPart;
    }

    m_Running = false;
    CleanUp();
}

void JobProcessor::SetProgressInfo(Ref<IJobProgressInfo> info) {
    m_JobProgressInfo = std::move(info);
    SetProgress(0);
}

void JobProcessor::SetProgress(float progress) const {
    if (m_JobProgressInfo)
        m_JobProgressInfo->OnProgressChange(m_CompletedProgress + m_JobProgressPart * progress);
}

} // namespace Quenwick::Core::Jobs
