/*
 * Turns the command line into launch options, takes one launch through start, run and end, and
 * gives the outcome as the exit code. Whatever is thrown on the way, from a refused option to a
 * launch that cannot start, reaches the handlers in `main`, which print a message.
 */
#include "app/command_line.h"
#include "app/launch.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/display.h"
#include "engine/platform/stop_signals.h"
#include "engine/runtime/encoding/utf.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <random>
#include <vector>

namespace {

constexpr int kDefaultSamples = 4;
constexpr int kShortestSide = 200;

App::LaunchOptions ReadOptions(CLI::App& command, int argc, char** argv) {
    App::LaunchOptions options{.Output = App::Output::Desktop, .Screen = {.Samples = kDefaultSamples}};
    std::vector<int> size;
    command.add_option("--size", size, "The screen's size in pixels (default: 540x960, fitted to the desktop)")
        ->option_text("WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(kShortestSide, Engine::kLongestDrawnSide));
    command.add_option("--msaa", options.Screen.Samples, "Samples per pixel: 0 (fastest), 2, 4 (default), 8 or 16")
        ->option_text("N")
        ->check(CLI::IsMember({0, 1, 2, 4, 8, 16}));
    command.add_option("--data-dir", options.DataFolder, "Where progress is kept (default: $XDG_DATA_HOME/anvilwork)")
        ->option_text("DIR");
    command.add_flag("--online", options.Online, "Read the time from the internet; without this, no network is used");
    command.failure_message(App::CommandLineFailure);
    command.parse(argc, argv);

    // Without `--size` the vector stays empty, so the screen keeps its own default size and is
    // fitted to the desktop. `--size 720x1280` fills it with exactly two numbers and turns the
    // fitting off.
    options.FitToDesktop = size.empty();
    if (!size.empty()) {
        options.Screen.Width = size[0];
        options.Screen.Height = size[1];
    }
    if (command.count("--data-dir") == 0)
        options.DataFolder = Engine::DataFolder::Default();
    options.Seed = std::random_device()();
    return options;
}

} // namespace

int main(int argc, char** argv) {
    Engine::StopSignals::Catch();
    CLI::App command("Anvilwork: run, slap, kick.");
    try {
        App::Launch launch(ReadOptions(command, argc, argv));
        launch.Start();
        launch.Run();
        launch.End();
        return launch.Failure() ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // This handler must stay ahead of the one for `std::exception`, which would catch parse
        // errors too. A request for help also arrives here, and then `exit` prints the help and
        // returns 0.
        return command.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "anvilwork: " << Engine::Printable(error.what()) << '\n';
        return EXIT_FAILURE;
    }
}
