#include "process_benchmarks.h"

#include "engine/render/graphics.h"
#include "timed_game.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Bench {
namespace {

constexpr const char* kLaunchOption = "--child-launch";
constexpr const char* kTourOption = "--child-tour";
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

/// In seconds: the processor time that a process has used so far, on all its threads.
double ProcessorTime(pid_t process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string line;
    std::getline(stat, line);
    // The name, in brackets, may hold spaces; user and system time are the 12th and 13th fields after it.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 0; i < 11; ++i)
        fields >> field;
    double user = 0;
    double system = 0;
    fields >> user >> system;
    if (!fields)
        throw std::runtime_error(fmt::format("cannot read the time of process {}", process));
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The game beside this program, in a window of the display that DISPLAY names, left alone on its main menu: how
/// many of the machine's cores it keeps busy.
void MeasureRestingMenu(benchmark::State& state, int samples) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display, such as Xvfb's");
        return;
    }
    const Testing::TemporaryFolder folder;
    const std::string program = (std::filesystem::canonical("/proc/self/exe").parent_path() / "anvilwork").string();
    std::vector<std::string> words{program, "--data-dir", folder.Path().string(), "--msaa", std::to_string(samples)};
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t game = 0;
    if (posix_spawn(&game, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
        throw std::runtime_error(fmt::format("cannot start {}", program));
    std::this_thread::sleep_for(kSettling);
    const double before = ProcessorTime(game);
    const Clock::time_point start = Clock::now();
    std::this_thread::sleep_for(kResting);
    const double used = ProcessorTime(game) - before;
    const double seconds = MillisecondsSince(start) / 1000;
    kill(game, SIGTERM);
    int status = 0;
    waitpid(game, &status, 0);
    state.counters["cores"] = used / seconds;
}

} // namespace

void AddProcessBenchmarks() {
    Add("Launch", &MeasureLaunch);
    Add("Memory", &MeasureMemory);
    for (const int samples : {kDefaultSamples, 0})
        Add(fmt::format("Resting/Menu/{}x", std::max(samples, 1)), &MeasureRestingMenu, samples);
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
