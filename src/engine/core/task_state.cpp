/*
 * Drives coroutines: Begin lists a task in the global Scheduler, a wait puts it in Polled or among
 * another task's waiters, and ResumeReady or the other's End resumes it. End frees the frame,
 * wakes the waiters and leaves a failure to ThrowIfFailed or, if nobody asks, to
 * ReportIfUnobserved. A frame is destroyed only while suspended, so Cancel merely flags a running
 * task and Suspend acts on the flag.
 */
#include "engine/core/task_state.h"

#include "engine/core/globals.h"
#include "engine/core/launch_failure.h"
#include "engine/core/log.h"
#include "engine/core/task.h"

#include <utility>

namespace Engine {

void ReportUnobservedException(const std::exception_ptr& exception) {
    LogError("{}: {}", kUnobservedException, Describe(exception));
}

namespace Detail {

struct TaskState::Scheduler {
    /// Every task whose frame exists.
    std::list<std::shared_ptr<TaskState>> Pending;
    /// Those that wait for a condition, in the order in which they began to.
    std::vector<std::shared_ptr<TaskState>> Polled;
    bool IsDropping = false;
};

TaskState::~TaskState() {
    ReportIfUnobserved();
}

void TaskState::Begin(std::coroutine_handle<> frame) {
    auto& pending = Global<Scheduler>().Pending;
    m_PendingEntry = pending.insert(pending.end(), shared_from_this());
    m_Frame = frame;
    m_Running = true;
}

void TaskState::SuspendUntil(std::function<bool()> isReady) {
    if (!Suspend())
        return;
    m_IsReady = std::move(isReady);
    Global<Scheduler>().Polled.push_back(shared_from_this());
}

// After a false Suspend the frame is gone, perhaps with the handle that kept `other`, so `other`
// must not be touched then.
void TaskState::SuspendFor(TaskState& other) {
    if (Suspend())
        other.m_Waiters.push_back(shared_from_this());
}

void TaskState::ThrowIfWaitFailed() {
    if (m_WaitFailure)
        std::rethrow_exception(std::exchange(m_WaitFailure, nullptr));
}

void TaskState::End() {
    // The Pending entry and the frame's promise may hold the last references to this state.
    const auto self = shared_from_this();
    m_IsReady = nullptr;
    Global<Scheduler>().Pending.erase(m_PendingEntry);
    std::exchange(m_Frame, nullptr).destroy();

    // Waiters run before the report, so that one that takes the result marks the failure as
    // observed.
    for (const auto& waiter : std::exchange(m_Waiters, {}))
        waiter->Resume();
    if (m_Forgotten || m_Required)
        ReportIfUnobserved();
}

void TaskState::ThrowIfFailed() {
    if (!IsDone())
        throw std::logic_error("The task has not ended yet");
    m_Observed = true;
    if (m_Failure)
        std::rethrow_exception(m_Failure);
}

void TaskState::Forget() {
    m_Forgotten = true;
    if (IsDone())
        ReportIfUnobserved();
}

void TaskState::Require() {
    m_Required = true;
    if (IsDone())
        ReportIfUnobserved();
}

void TaskState::Cancel() {
    if (IsDone())
        return;
    m_Cancelled = true;
    if (m_Running)
        return;
    m_Failure = std::make_exception_ptr(TaskCancelled());
    End();
}

void TaskState::ResumeReady() {
    // The list is taken out first, so a task that begins to wait during this pass is polled in the
    // next one.
    for (const auto& task : std::exchange(Global<Scheduler>().Polled, {}))
        task->Poll();
}

void TaskState::DropAll() {
    Scheduler& scheduler = Global<Scheduler>();
    // From here on Resume does nothing, so the waiters of a cancelled task do not run on. No task
    // may be running now: it would only be flagged and stay in Pending, and the loop would not
    // end.
    scheduler.IsDropping = true;
    while (!scheduler.Pending.empty())
        scheduler.Pending.back()->Cancel();
    scheduler.Polled.clear();
}

/// False if the task was cancelled while it ran: it has then ended, and its frame is gone.
bool TaskState::Suspend() {
    m_Running = false;
    if (!m_Cancelled)
        return true;
    Cancel();
    return false;
}

void TaskState::Poll() {
    if (IsDone())
        return;

    // The condition is the task's own code and reads its frame, so the task counts as running.
    m_Running = true;
    auto isReady = std::exchange(m_IsReady, nullptr);
    bool resume = true;
    try {
        resume = isReady();
    } catch (...) {
        m_WaitFailure = std::current_exception();
    }

    // A condition that threw leaves `resume` true, so the task wakes to its m_WaitFailure. One
    // that cancelled its own task leads to SuspendUntil, where Suspend ends it.
    if (resume && !m_Cancelled)
        Resume();
    else
        SuspendUntil(std::move(isReady));
}

void TaskState::Resume() {
    if (IsDone() || Global<Scheduler>().IsDropping)
        return;
    m_Running = true;
    m_Frame.resume();
}

void TaskState::ReportIfUnobserved() {
    // Setting m_Observed here limits a failure to one report, even if End and the destructor both
    // ask.
    if (!m_Failure || std::exchange(m_Observed, true))
        return;
    try {
        std::rethrow_exception(m_Failure);
    } catch (const TaskCancelled&) {
        return;
    } catch (...) {
        if (m_Required)
            EndLaunch(Describe(m_Failure));
        else
            ReportUnobservedException(m_Failure);
    }
}

} // namespace Detail
} // namespace Engine
