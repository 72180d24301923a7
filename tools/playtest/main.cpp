/*
 * Runs the steps given on the command line against one launch of the game and turns the outcome
 * into an exit code. ReadScript fills a Script from the arguments, Play carries its steps out
 * through a driver and prints one line of state, and main maps the result, or whatever was thrown,
 * to the exit code. The first StepFailure ends the steps, yet the state line and the orderly quit
 * still follow.
 */
#include "app/command_line.h"
#include "engine/core/task.h"
#include "engine/platform/display.h"
#include "engine/platform/stop_signals.h"
#include "engine/runtime/encoding/utf.h"
#include "playtest/driver.h"
#include "playtest/steps.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kScreenshotSamples = 4;

struct Script {
    Playtest::Options Options{.EchoLog = true};
    std::vector<std::string> Steps;
};

Script ReadScript(CLI::App& command, int argc, char** argv) {
    Script script;
    App::LaunchOptions& launch = script.Options.Launch;
    // Starts from the launch's own size, so leaving out --size keeps it; 1080x1920 becomes {1080,
    // 1920}.
    std::array<int, 2> size{launch.Screen.Width, launch.Screen.Height};
    std::string now = launch.VirtualStart->ToIso();

    command.add_option("--data-dir", launch.DataFolder, "Where progress is kept")->required();
    command.add_option("--seed", launch.Seed, "The random seed");
    command.add_option("--size", size, "The screen's size")
        ->option_text("WxH")
        ->delimiter('x')
        ->check(CLI::Range(200, Engine::kLongestDrawnSide));
    command.add_option("--fps", script.Options.FramesPerSecond, "Frames a virtual second")->check(CLI::Range(10, 1000));
    command.add_option("--now", now, "The virtual date at the start")->capture_default_str();
    command.add_option("STEP", script.Steps)->required();
    command.footer(Playtest::DescribeSteps());
    command.failure_message(App::CommandLineFailure);
    command.parse(argc, argv);

    // The bound locals hold the arguments only after the parse. An unreadable date is thrown as a
    // parse error, so main reports it like a bad option.
    launch.VirtualStart = Engine::DateTime::ParseIso(now);
    if (!launch.VirtualStart)
        throw CLI::ValidationError("--now", "expected a date such as 2025-03-10T15:00:00Z");
    launch.Screen = {.Width = size[0], .Height = size[1], .Samples = kScreenshotSamples};
    if (std::ranges::any_of(script.Steps, [](const std::string& step) { return step.starts_with("shot:"); }))
        launch.Output = App::Output::Offscreen;
    return script;
}

bool Play(const Script& script) {
    Playtest::Driver driver(script.Options);
    bool succeeded = true;
    try {
        for (const std::string& step : script.Steps)
            driver.RunOne(step);
    } catch (const Playtest::StepFailure& failure) {
        std::cerr << "playtest: " << Engine::Printable(failure.what()) << '\n';
        succeeded = false;
    }

    const std::string state = driver.Summary();
    // Comes after the summary, which looks at the active scene, and before the errors are counted,
    // so that those logged on the way out are included.
    driver.Quit();
    std::cout << state << " errors=" << driver.Errors().size() << '\n';
    // A failure on the way out, such as a save that could not be written, is logged already.
    return succeeded && !driver.Failure() && std::ranges::none_of(driver.Errors(), [](const std::string& line) {
               // Other error lines only raise the count: a play with three of them prints errors=3
               // and can still succeed.
               return line.starts_with(Engine::kUnobservedException);
           });
}

} // namespace

int main(int argc, char** argv) {
    Engine::StopSignals::Catch();
    CLI::App command("Plays the real game on virtual time, through pointer and key events.");
    try {
        return Play(ReadScript(command, argc, argv)) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::ParseError& error) {
        // A request for help lands here too and exits with 0. ParseError derives from
        // std::exception, so this handler has to stay first.
        return command.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << Engine::Printable(error.what()) << '\n';
        return EXIT_FAILURE;
    }
}
