#pragma once

#include "engine/core/task.h"

#include <functional>
#include <vector>

namespace Engine {

/// A condition for a task to await. It is checked at once, and then once a frame after the components' updates.
/// An exception from the condition is thrown in the waiting task.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> isOver) : m_IsOver(std::move(isOver)) {}

    bool await_ready() const { return m_IsOver(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        m_Waiter = &waiter.promise().State();
        m_Waiter->SuspendUntil(m_IsOver);
    }
    void await_resume() const {
        if (m_Waiter)
            m_Waiter->ThrowIfWaitFailed();
    }

private:
    std::function<bool()> m_IsOver;
    Detail::TaskState* m_Waiter = nullptr;
};

Wait NextFrame();
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);

/// Seconds of game time, which the time scale stretches, and of real time. Both last at least until the next frame.
Wait Delay(double seconds);
Wait DelayRealtime(double seconds);

/// Ends when all have ended, then fails with the first failure among them, if any.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Races a task against seconds of real time. True if the task ended first; its failure is then thrown.
/// A task that loses goes on.
template <class T>
Task<bool> CompletesWithin(Task<T> task, double seconds) {
    const Wait timeOut = DelayRealtime(seconds);
    co_await WaitUntil([&] { return task.IsDone() || timeOut.await_ready(); });
    if (!task.IsDone())
        co_return false;
    static_cast<void>(task.Result());
    co_return true;
}

/// A task that is already complete. (`Task<>{}` is the one without a result.)
template <class T>
Task<T> CompletedTask(T result) {
    co_return result;
}

} // namespace Engine
