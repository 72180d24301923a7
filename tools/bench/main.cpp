#include "crowd_scene.h"
#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/platform/run_loop.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/game_object.h"
#include "game/game_types.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

using namespace Engine;

namespace {

constexpr double kFrameTime = 1.0 / 60;
/// Long enough for every shader to be compiled and the confetti to fill the air.
constexpr int kWarmUpFrames = 90;
constexpr int kMeasuredFrames = 300;

enum class Content { SkyOnly, Crowd, CrowdAndDialog };

/// Times whole frames, up to their last pixel, and adds their median and 99th percentile to the report.
void MeasureFrames(benchmark::State& state, Application& application) {
    const auto runFrame = [&] {
        const auto start = std::chrono::steady_clock::now();
        application.Step(kFrameTime);
        Graphics::Finish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    for (int frame = 0; frame < kWarmUpFrames; ++frame)
        runFrame();

    std::vector<double> times;
    while (state.KeepRunning())
        times.push_back(runFrame());
    std::ranges::sort(times);
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["triangles"] = Graphics::Statistics().Triangles;
    state.counters["draws"] = Graphics::Statistics().DrawCalls;
}

/// Without `samples` there is no window, and only the scene's logic is timed.
void Frame(benchmark::State& state, Content content, std::optional<int> samples) {
    Application application;
    std::optional<Window> window;
    if (samples)
        window.emplace(WindowOptions{.Screen = {.Samples = *samples}, .Offscreen = true});
    Orvalis::Game::RegisterGameTypes();

    if (content == Content::SkyOnly)
        GameObject::Create("Camera")->AddComponent<Camera>();
    else
        Bench::CrowdScene().SetDialogOpen(content == Content::CrowdAndDialog);
    MeasureFrames(state, application);
}

void RegisterFrameBenchmarks() {
    const auto add = [](const char* name, Content content, std::optional<int> samples) {
        benchmark::RegisterBenchmark(name, Frame, content, samples)
            ->Iterations(kMeasuredFrames)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    };
    add("Empty", Content::SkyOnly, 0);
    add("Crowd", Content::Crowd, 0);
    add("CrowdAndDialog", Content::CrowdAndDialog, 0);
    add("Empty/4x", Content::SkyOnly, 4);
    add("Crowd/4x", Content::Crowd, 4);
    add("CrowdAndDialog/4x", Content::CrowdAndDialog, 4);
    add("CrowdAndDialog/Undrawn", Content::CrowdAndDialog, std::nullopt);
}

void ShowCrowd() {
    Application application;
    Window window({.Title = "Crowd", .Screen = {.Samples = 4}});
    Orvalis::Game::RegisterGameTypes();
    const Bench::CrowdScene scene;
    RunInRealTime(application, window);
}

} // namespace

/// Takes Google Benchmark's options; `--show` opens the measured scene in a window instead.
int main(int argc, char** argv) try {
    if (argc == 2 && std::string_view(argv[1]) == "--show") {
        ShowCrowd();
        return EXIT_SUCCESS;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    RegisterFrameBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    LogError(error.what());
    return EXIT_FAILURE;
}
