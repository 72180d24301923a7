#pragma once

#include "engine/core/ref.h"
#include "engine/core/task.h"

#include <utility>

namespace Quenwick::Core::Jobs {

class IJobProgressInfo {
public:
    virtual ~IJobProgressInfo() = default;

    /// From 0 to 1.
    virtual void OnProgressChange(float progress) = 0;
};

/// One asynchronous step of a loading operation, meant to run once.
class Job : public Engine::Object {
public:
    /// Reports 0, does the work and reports 1. A job that fails is never done.
    Engine::Task<> Execute();
    /// For a job that ends itself outside `Execute`.
    void Finish();
    bool IsDone() const { return m_IsDone; }

    void SetProgressInfo(Engine::Ref<IJobProgressInfo> info) { m_JobProgressInfo = std::move(info); }

    /// Its share of the overall progress, relative to the other jobs of its queue.
    float LoadProgressWeight() const { return m_LoadProgressWeight; }
    void SetLoadProgressWeight(float weight) { m_LoadProgressWeight = weight; }

protected:
    virtual Engine::Task<> OnExecute() = 0;
    /// The job is done and can let go of what it holds.
    virtual void OnReset() = 0;

    /// Reports the job's own progress, clamped to 0..1.
    void SetProgress(float progress) const;

private:
    Engine::Ref<IJobProgressInfo> m_JobProgressInfo;
    float m_LoadProgressWeight = 0;
    bool m_IsDone = false;
};

} // namespace Quenwick::Core::Jobs
