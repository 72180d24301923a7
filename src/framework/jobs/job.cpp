/*
 * Brackets a job's work with progress 0 and 1; an exception from the work skips the final report
 * and `Finish`.
 */
#include "framework/jobs/job.h"

#include "engine/math/math.h"

using namespace Engine;

namespace Quenwick::Core::Jobs {

Task<> Job::Execute() {
    SetProgress(0);
    co_await OnExecute();
    SetProgress(1);
    Finish();
}

void Job::Finish() {
    m_IsDone = true;
    OnReset();
}

void Job::SetProgress(float progress) const {
    if (m_JobProgressInfo)
        m_JobProgressInfo->OnProgressChange(Clamp01(progress));
}

} // namespace Quenwick::Core::Jobs
