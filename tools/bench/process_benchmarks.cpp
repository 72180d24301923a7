#include "process_benchmarks.h"

#include "engine/render/graphics.h"
#include "timed_game.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace Bench {
namespace {

constexpr const char* kLaunchOption = "--child-launch";
constexpr const char* kTourOption = "--child-tour";
constexpr int kLaunches = 9;

/// No faster than a monitor would let it.
void LaunchToTheMenu() {
    TimedGame game(kDefaultSamples);
    const std::chrono::duration<double> interval(game.Driver().FrameTime());
    Clock::time_point frameStart;
    game.Driver().BeforeFrame = [&] {
        std::this_thread::sleep_until(frameStart + interval);
        frameStart = Clock::now();
    };
    game.Driver().Run(kReachMenu);
    Engine::Graphics::Finish();
}

void TourTheThemes() {
    TimedGame game(kDefaultSamples);
    game.Driver().Run(kReachMenu);
    for (const Theme& theme : kThemes) {
        game.ChooseCharacter(theme.Character);
        game.ChooseBusiestLevel();
        game.Driver().Run(kPlayWell);
        game.ReturnToMenu();
    }
}

/// Runs this program again with that option, and returns what it used.
rusage RunChild(std::string option) {
    std::string program = "/proc/self/exe";
    const std::array<char*, 3> arguments{program.data(), option.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    rusage usage{};
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0 ||
        wait4(child, &status, 0, &usage) != child || status != 0)
        throw std::runtime_error(fmt::format("bench {} failed", option));
    return usage;
}

/// The time includes closing the game again.
void MeasureLaunch(benchmark::State& state) {
    FrameTimes launches;
    for (int i = 0; i < kLaunches; ++i) {
        const Clock::time_point start = Clock::now();
        RunChild(kLaunchOption);
        launches.Add(MillisecondsSince(start));
    }
    state.counters["median_ms"] = launches.Percentile(0.5);
    state.counters["worst_ms"] = launches.Worst();
}

void MeasureMemory(benchmark::State& state) {
    constexpr double kMegabytesPerKiB = 1024 / 1e6;
    state.counters["peak_MB"] = static_cast<double>(RunChild(kTourOption).ru_maxrss) * kMegabytesPerKiB;
}

} // namespace

void AddProcessBenchmarks() {
    Add("Launch", &MeasureLaunch);
    Add("Memory", &MeasureMemory);
}

bool ActAsChild(std::string_view option) {
    if (option == kLaunchOption)
        LaunchToTheMenu();
    else if (option == kTourOption)
        TourTheThemes();
    else
        return false;
    return true;
}

} // namespace Bench
