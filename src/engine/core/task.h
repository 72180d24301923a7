#pragma once

#include "engine/core/object.h"
#include "engine/core/task_state.h"

#include <concepts>
#include <coroutine>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace Engine {

/// What awaiting a cancelled task throws. It is never reported as unobserved.
class TaskCancelled : public std::runtime_error {
public:
    TaskCancelled() : std::runtime_error("The task was cancelled") {}
};

/// The error line of a failure that nobody awaited starts with this.
inline constexpr std::string_view kUnobservedException = "Unobserved exception";
void ReportUnobservedException(const std::exception_ptr& exception);

/// The handle of a coroutine that runs from its call until its first real wait, and from then on in the frame loop.
///
/// Handles can be copied, stored and awaited any number of times; letting go of them does not stop the coroutine. Its
/// parameters must be values, and a member coroutine must belong to an Object, whose memory it keeps until it ends.
/// The things to wait for are in waits.h.
template <class T = void>
class [[nodiscard]] Task {
public:
    /// A task that is already complete.
    Task()
        requires std::is_void_v<T>
    = default;
    explicit Task(std::shared_ptr<Detail::TaskResult<T>> state) : m_State(std::move(state)) {}

    /// Whether it has ended, in whichever way.
    bool IsDone() const { return !m_State || m_State->IsDone(); }
    bool HasFailed() const { return m_State && m_State->HasFailed(); }

    /// The result of a task that is done. Throws the task's failure, if it has one.
    T Result() const {
        if (m_State)
            m_State->ThrowIfFailed();
        if constexpr (!std::is_void_v<T>)
            return *m_State->Value;
    }

    /// Lets it run with nobody waiting: a failure goes to the report of unobserved exceptions. For side flows, whose
    /// failure costs nothing but that line.
    void Forget() const {
        if (m_State)
            m_State->Forget();
    }

    /// Lets a task of the game's main road run with nobody waiting: since the game cannot go on without what it does,
    /// a failure ends the launch (see `EndLaunch`) with the failure's message. A cancellation ends nothing.
    void Require() const {
        if (m_State)
            m_State->Require();
    }

    /// Ends it at its present wait, or at its next one if it is running now. A task that it awaits goes on.
    void Cancel() const {
        if (m_State)
            m_State->Cancel();
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        waiter.promise().State().SuspendFor(*m_State);
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<Detail::TaskResult<T>> m_State;
};

namespace Detail {

template <class T>
class PromiseBase {
public:
    TaskResult<T>& State() { return *m_State; }

    std::suspend_never initial_suspend() { return {}; }
    void unhandled_exception() { m_State->Fail(std::current_exception()); }

    auto final_suspend() noexcept {
        struct Ending : std::suspend_always {
            void await_suspend(std::coroutine_handle<>) const noexcept { State->End(); }
            TaskState* State;
        };
        return Ending{{}, m_State.get()};
    }

protected:
    std::shared_ptr<TaskResult<T>> m_State = std::make_shared<TaskResult<T>>();
};

template <class T>
struct ReturningPromise : PromiseBase<T> {
    void return_value(T value) { this->m_State->Value = std::move(value); }
};

template <>
struct ReturningPromise<void> : PromiseBase<void> {
    void return_void() {}
};

template <class T>
class Promise : public ReturningPromise<T> {
public:
    Promise() = default;

    /// Chosen for a member coroutine, whose first argument is `*this`.
    template <std::derived_from<Object> Self, class... Arguments>
    Promise(const Self& self, const Arguments&...) : m_Owner(self.weak_from_this().lock()) {}

    Task<T> get_return_object() {
        this->m_State->Begin(std::coroutine_handle<Promise>::from_promise(*this));
        return Task<T>(this->m_State);
    }

private:
    std::shared_ptr<const Object> m_Owner;
};

template <class T>
constexpr bool kOutlivesCall = !std::is_reference_v<T> && !std::is_pointer_v<T> && !std::same_as<T, std::string_view>;

/// The first parameter may also be an Object, which is kept alive. A lambda's closure is none, so no lambda qualifies.
template <class T>
constexpr bool kIsSafeSelf = kOutlivesCall<T> || std::derived_from<std::remove_cvref_t<T>, Object>;

template <class First = int, class... Rest>
constexpr bool kAreSafeParameters = kIsSafeSelf<First> && (kOutlivesCall<Rest> && ...);

} // namespace Detail
} // namespace Engine

template <class T, class... Parameters>
struct std::coroutine_traits<Engine::Task<T>, Parameters...> {
    static_assert(Engine::Detail::kAreSafeParameters<Parameters...>,
                  "A coroutine outlives its call: it takes values, and is a free function or a member of an Object");
    using promise_type = Engine::Detail::Promise<T>;
};
