/*
 * Holds timing records in a first-in, first-out queue; a record keeps seconds, milliseconds and
 * nanoseconds as separate values, which ToString prints without converting one into another.
 */
#pragma once

#include "engine/runtime/format.h"

#include <chrono>
#include <queue>
#include <string>

namespace Orvalis::Framework::Core {

/// The record of one timing.
struct PerformanceTest {
    std::string ToString() const {
        return Engine::Format("{0}s, {1}ms, {2}ns", m_Seconds, m_MilliSeconds, m_NanoSeconds);
    }

    std::chrono::steady_clock::time_point m_Stopwatch;
    double m_NanoSeconds = 0;
    double m_MilliSeconds = 0;
    double m_Seconds = 0;
};

struct PerformanceTester {
    std::queue<PerformanceTest> m_TestsCache;
};

} // namespace Orvalis::Framework::Core
