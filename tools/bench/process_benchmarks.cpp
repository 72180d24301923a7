#include "process_benchmarks.h"

#include "app/launch.h"
#include "engine/application.h"
#include "engine/core/frame_loop.h"
#include "engine/render/graphics.h"
#include "timed_game.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Bench {
namespace {

constexpr const char* kLaunchOption = "--child-launch";
constexpr const char* kTourOption = "--child-tour";
/// Followed by the samples a pixel, a colon and the file to report to.
constexpr std::string_view kRestOption = "--child-rest=";
constexpr int kLaunches = 9;
/// Long enough for a busy machine to reach the menu and draw its first frames.
constexpr auto kSettling = std::chrono::seconds(12);
constexpr auto kResting = std::chrono::seconds(20);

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

/// In seconds: the processor time that this process has used so far, on all its threads.
double ProcessorTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The game in a window, left alone on its main menu. Once it has settled, it measures itself, writes the processor
/// time a frame and the frames a second to `report`, and quits.
void RestOnTheMenu(int samples, const std::filesystem::path& report) {
    const Testing::TemporaryFolder folder;
    App::Launch launch({.DataFolder = folder.Path(),
                        .Output = App::Output::Desktop,
                        .Screen = {.Samples = samples},
                        .FitToDesktop = true});
    const Clock::time_point settled = Clock::now() + kSettling;
    std::optional<std::pair<double, int>> start;
    int frames = 0;
    Engine::FrameLoop::Add(Engine::FramePhase::Update, [&] {
        ++frames;
        if (!start && Clock::now() >= settled)
            start.emplace(ProcessorTime(), frames);
        if (!start || Clock::now() < settled + kResting)
            return;
        const double used = ProcessorTime() - start->first;
        const int counted = frames - start->second;
        const double seconds = std::chrono::duration<double>(kResting).count();
        std::ofstream(report) << used / counted * 1000 << ' ' << counted / seconds << ' ' << used / seconds << '\n';
        Engine::Application::Quit();
    });
    launch.Start();
    launch.Run();
}

/// The game in a window of the display that DISPLAY names, left alone on its main menu: the processor time of its
/// frames, and how many of the machine's cores it keeps busy.
void MeasureRestingMenu(benchmark::State& state, int samples) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display, such as Xvfb's");
        return;
    }
    const Testing::TemporaryFolder folder;
    const std::filesystem::path report = folder.Path() / "report";
    RunChild(fmt::format("{}{}:{}", kRestOption, samples, report.string()));
    std::ifstream figures(report);
    double frameMilliseconds = 0;
    double framesPerSecond = 0;
    double cores = 0;
    if (!(figures >> frameMilliseconds >> framesPerSecond >> cores))
        throw std::runtime_error("the resting game reported nothing");
    state.counters["cpu_ms_per_frame"] = frameMilliseconds;
    state.counters["fps"] = framesPerSecond;
    state.counters["cores"] = cores;
}

} // namespace

void AddProcessBenchmarks() {
    Add("Launch", &MeasureLaunch);
    Add("Memory", &MeasureMemory);
    for (const int samples : {kDefaultSamples, 0})
        Add(fmt::format("Resting/Menu/{}x", std::max(samples, 1)), &MeasureRestingMenu, samples);
}

bool ActAsChild(std::string_view option) {
    if (option == kLaunchOption) {
        LaunchToTheMenu();
    } else if (option == kTourOption) {
        TourTheThemes();
    } else if (option.starts_with(kRestOption)) {
        const std::string_view spec = option.substr(kRestOption.size());
        const std::size_t colon = spec.find(':');
        RestOnTheMenu(std::stoi(std::string(spec.substr(0, colon))), spec.substr(colon + 1));
    } else {
        return false;
    }
    return true;
}

} // namespace Bench
