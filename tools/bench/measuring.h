#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace Bench {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start);

/// Times whole frames, each up to its last pixel, so that none hides its work in the next.
class FrameTimes {
public:
    void BeginFrame() { m_Start = Clock::now(); }
    void EndFrame();
    void Add(double milliseconds) { m_Times.push_back(milliseconds); }

    /// In milliseconds, the time that this share of the frames keeps to.
    double Percentile(double share) const;
    double Worst() const { return Percentile(1); }
    /// Adds the median, the 99th percentile and the mean frame's content to the report.
    void Report(benchmark::State& state) const;

private:
    Clock::time_point m_Start;
    std::vector<double> m_Times;
    double m_Triangles = 0;
    double m_DrawCalls = 0;
};

/// Registers a scenario that is played once. Its figures are the counters that it reports.
template <class... Arguments>
void Add(const std::string& name, void (*scenario)(benchmark::State&, Arguments...), Arguments... arguments) {
    const auto play = [=](benchmark::State& state) {
        while (state.KeepRunning())
            scenario(state, arguments...);
    };
    benchmark::RegisterBenchmark(name.c_str(), play)->Iterations(1)->Unit(benchmark::kSecond);
}

} // namespace Bench
