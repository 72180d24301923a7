#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <vector>

namespace Engine::Detail {

/// What a coroutine, its Task handles and the scheduler share. The coroutine's frame frees itself when it ends or is
/// cancelled; the outcome stays here for as long as anyone can ask for it.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    ~TaskState();

    // Called by the coroutine.
    void Begin(std::coroutine_handle<> frame);
    void SuspendUntil(std::function<bool()> isReady);
    void SuspendFor(TaskState& other);
    void ThrowIfWaitFailed();
    void Fail(std::exception_ptr failure) { m_Failure = std::move(failure); }
    void End();

    // Called by the handles.
    bool IsDone() const { return !m_Frame; }
    bool HasFailed() const { return IsDone() && m_Failure; }
    void ThrowIfFailed();
    void Forget();
    void Require();
    void Cancel();

    // Called by the scheduler.
    static void ResumeReady();
    static void DropAll();

private:
    struct Scheduler;

    bool Suspend();
    void Poll();
    void Resume();
    void ReportIfUnobserved();

    std::coroutine_handle<> m_Frame;
    std::list<std::shared_ptr<TaskState>>::iterator m_PendingEntry;
    std::function<bool()> m_IsReady;
    std::vector<std::shared_ptr<TaskState>> m_Waiters;
    std::exception_ptr m_Failure;
    std::exception_ptr m_WaitFailure;
    bool m_Running = false;
    bool m_Cancelled = false;
    bool m_Observed = false;
    bool m_Forgotten = false;
    bool m_Required = false;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<T> Value;
};

template <>
struct TaskResult<void> : TaskState {};

} // namespace Engine::Detail
