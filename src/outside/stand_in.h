#pragma once

#include "engine/core/object.h"
#include "engine/core/task.h"

#include <cstddef>
#include <vector>

namespace Outside {

/// The base of every local stand-in for an outside service. It supplies the distance: an answer takes until a later
/// frame, and a test can have answers fail, stall, or overtake each other.
class StandIn : public Engine::Object {
public:
    /// While set, every answer that arrives is a failure.
    void SetFailing(bool failing) { m_Failing = failing; }
    /// While set, requests wait until they are released one by one.
    void SetStalled(bool stalled) { m_Stalled = stalled; }

    std::size_t WaitingCount() const { return m_Waiting.size(); }
    /// Lets one of the waiting requests, counted from the oldest, have its answer in the next frame.
    void Release(std::size_t index);

protected:
    /// The way to the service and back: `if (!co_await RoundTrip())` the request has failed.
    Engine::Task<bool> RoundTrip();

private:
    std::vector<int> m_Waiting; ///< The requests' numbers.
    int m_RequestCount = 0;
    bool m_Failing = false;
    bool m_Stalled = false;
};

} // namespace Outside
