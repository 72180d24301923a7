/*
 * Collects frame times and drawing statistics and turns them into benchmark counters.
 */
#include "measuring.h"

#include "engine/render/graphics.h"

#include <algorithm>
#include <cmath>

using namespace Engine;

namespace Bench {

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void FrameTimes::EndFrame() {
    // Waits for the graphics work before the clock is read, so that the frame pays for its own
    // drawing.
    Graphics::Finish();
    Add(MillisecondsSince(m_Start));
    m_Triangles += Graphics::Statistics().Triangles;
    m_DrawCalls += Graphics::Statistics().DrawCalls;
}

// Picks the nearest rank from a sorted copy and needs at least one time. For 300 frames, 0.99 *
// 299 = 296.01 gives index 296, and a share of 1 gives the last, 299.
double FrameTimes::Percentile(double share) const {
    std::vector<double> sorted = m_Times;
    std::ranges::sort(sorted);
    return sorted.at(std::lround(share * static_cast<double>(sorted.size() - 1)));
}

void FrameTimes::Report(benchmark::State& state) const {
    const auto frames = static_cast<double>(m_Times.size());
    state.counters["median_ms"] = Percentile(0.5);
    state.counters["p99_ms"] = Percentile(0.99);
    if (m_DrawCalls > 0) {
        state.counters["triangles"] = std::round(m_Triangles / frames);
        state.counters["draws"] = std::round(m_DrawCalls / frames);
    }
}

} // namespace Bench
