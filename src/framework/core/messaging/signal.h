#pragma once

#include "engine/core/event.h"

#include <utility>

namespace Orvalis::Framework::Core {

class BaseSignal {
public:
    virtual ~BaseSignal() = default;

protected:
    template <class... Args>
    static bool IsExisting(const Engine::Event<Args...>& listeners, const Engine::Delegate<Args...>& callback) {
        return listeners.Contains(callback);
    }
};

/// An event that ignores a second subscription of the same callback.
///
/// A dispatch calls the listeners that there were when it began, in the order of their subscription.
template <class... Args>
class Signal final : public BaseSignal {
public:
    using Callback = Engine::Delegate<Args...>;

    void AddListener(Callback callback) {
        if (!IsExisting(Listener, callback))
            Listener.Add(std::move(callback));
    }
    void RemoveListener(const Callback& callback) { Listener.Remove(callback); }
    void Dispatch(Args... args) const { Listener.Raise(args...); }

    /// The list itself, without the check for duplicates.
    Engine::Event<Args...> Listener;
};

} // namespace Orvalis::Framework::Core
