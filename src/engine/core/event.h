#pragma once

#include "engine/core/delegate.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace Engine {

/// A list of delegates, called in the order in which they were added.
///
/// Raising calls the list as it was when the raise began, less the listeners destroyed meanwhile. A listener may
/// therefore change the event, raise it again or destroy it.
template <class... Args>
class Event {
public:
    using Listener = Delegate<Args...>;

    /// Appends the listener, even if it is already there.
    void Add(Listener listener) {
        List& listeners = Edit();
        std::erase_if(listeners, [](const Listener& each) { return !each; });
        listeners.push_back(std::move(listener));
    }

    /// Removes the last occurrence of the listener, if there is one.
    void Remove(const Listener& listener) {
        if (!Contains(listener))
            return;
        List& listeners = Edit();
        listeners.erase(std::prev(std::find(listeners.rbegin(), listeners.rend(), listener).base()));
    }

    void Clear() { m_Listeners.reset(); }

    bool Contains(const Listener& listener) const {
        return m_Listeners && std::find(m_Listeners->begin(), m_Listeners->end(), listener) != m_Listeners->end();
    }
    bool IsEmpty() const { return !m_Listeners || m_Listeners->empty(); }

    /// An exception from a listener ends the raise and reaches the caller.
    void Raise(Args... args) const {
        if (const auto listeners = m_Listeners) {
            for (const Listener& listener : *listeners)
                listener(args...);
        }
    }

private:
    using List = std::vector<Listener>;

    /// The list for writing: a copy of it while a raise still reads the present one.
    List& Edit() {
        if (m_Listeners.use_count() != 1)
            m_Listeners = m_Listeners ? std::make_shared<List>(*m_Listeners) : std::make_shared<List>();
        return *m_Listeners;
    }

    std::shared_ptr<List> m_Listeners;
};

} // namespace Engine
