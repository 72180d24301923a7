/*
 * Measures how a huge data file slows the launch. Each scenario pairs a path in the data folder
 * with a function that makes the file's text; MeasureLaunchWith writes that text into a fresh
 * folder, then starts the game on it and runs to the menu.
 */
#include "data_benchmarks.h"

#include "engine/runtime/file.h"
#include "measuring.h"
#include "playtest/driver.h"
#include "support/temporary_folder.h"
#include "timed_game.h"

#include <fmt/format.h>

#include <string>

namespace Bench {
namespace {

constexpr int kJunkLines = 1'300'000;
constexpr int kEntries = 100'000;

/// A save of one module, padded to about 50 MB.
std::string PaddedSave() {
    std::string text = R"(CommonData;1@{"m_Level":3,"m_Coins":109})"
                       "\n";
    for (int line = 0; line < kJunkLines; ++line)
        text += fmt::format("junk line {} of a file padded to the brim\n", line);
    return text;
}

std::string ManyReminderChannels() {
    std::string text = R"({"channels":{)";
    // The comma goes before each entry but the first, which keeps the JSON valid: "c0":{},"c1":{}
    // and so on.
    for (int entry = 0; entry < kEntries; ++entry)
        text += fmt::format(R"({}"c{}":{{}})", entry > 0 ? "," : "", entry);
    return text + R"(},"scheduled":[]})";
}

std::string ManyPreferences() {
    std::string text = "{";
    for (int entry = 0; entry < kEntries; ++entry)
        text += fmt::format(R"({}"p{}":{{"int":1}})", entry > 0 ? "," : "", entry);
    return text + "}";
}

/// Nothing is drawn: the time is that of reading the file and starting the game around it.
void MeasureLaunchWith(benchmark::State& state, const char* path, std::string (*make)()) {
    // Declared before the driver, so that the folder is removed only after the game that uses it
    // is gone.
    const Testing::TemporaryFolder folder;
    const std::string text = make();
    Engine::File::Replace(folder.Path() / path, text);

    Playtest::Options options;
    options.Launch.DataFolder = folder.Path();
    options.Launch.Output = App::Output::None;
    // The clock starts once the text is made and written, so neither counts, and before the driver
    // is constructed, so that its setup does. It is read while the driver still lives, which
    // leaves out closing the game.
    const Clock::time_point start = Clock::now();
    Playtest::Driver driver(options);
    driver.Run(kReachMenu);
    state.counters["ms"] = MillisecondsSince(start);
    state.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
}

} // namespace

void AddDataBenchmarks() {
    Add("Launch/PaddedSave", &MeasureLaunchWith, "LocalStorage/SandboxUserDataModules.dat", &PaddedSave);
    Add("Launch/ManyReminderChannels", &MeasureLaunchWith, "Notifications/Schedule.json", &ManyReminderChannels);
    Add("Launch/ManyPreferences", &MeasureLaunchWith, "preferences.json", &ManyPreferences);
}

} // namespace Bench
