/*
 * Each request queues its number in m_Waiting and suspends until a later frame; Release frees a
 * stalled one by taking its number out.
 */
#include "outside/stand_in.h"

#include "engine/core/time.h"
#include "engine/core/waits.h"

#include <algorithm>
#include <cstdint>

using namespace Engine;

namespace Outside {

void StandIn::Release(std::size_t index) {
    const int request = m_Waiting.at(index);
    std::erase(m_Waiting, request);
}

Task<bool> StandIn::RoundTrip() {
    const int request = ++m_RequestCount;
    const std::int64_t sentIn = Time::Frame();
    m_Waiting.push_back(request);

    const auto isReleased = [&] { return std::ranges::count(m_Waiting, request) == 0; };
    co_await WaitUntil([&] { return Time::Frame() > sentIn && (!m_Stalled || isReleased()); });
    std::erase(m_Waiting, request);
    // Read on arrival, so a change made during the wait counts.
    co_return !m_Failing;
}

} // namespace Outside
